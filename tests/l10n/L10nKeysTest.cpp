// Every key the sources pass to AppL10n, and every Chinese text written in the sources, must be
// in every shipped table (the English one and any other), so no language shows a bare Chinese
// source text for want of a translation.

#include "l10n/StringTableCache.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

struct FoundKey {
    QString key;
    QString where;
};

// Literal first arguments of AppL10n::string / AppL10n::format and L10N_KEY.
std::vector<FoundKey> scanKeys(QString source, const QString& fileName)
{
    // Examples in comments are not uses; blanking whole comment lines keeps line numbers.
    static const QRegularExpression commentLine(QStringLiteral(R"(^[ \t]*//[^\n]*)"),
                                                QRegularExpression::MultilineOption);
    source.replace(commentLine, QString());
    static const QRegularExpression call(QStringLiteral(
        R"re((?:AppL10n::(?:string|format)\s*\(|L10N_KEY\s*\()\s*(?:QStringLiteral\s*\(|QString::fromUtf8\s*\(|u8?)?\s*"((?:[^"\\]|\\.)*)")re"));
    std::vector<FoundKey> keys;
    auto matches = call.globalMatch(source);
    while (matches.hasNext()) {
        const auto match = matches.next();
        QString key = match.captured(1);
        key.replace(QStringLiteral("\\\""), QStringLiteral("\""))
            .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        const int line = int(source.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
        keys.push_back({key, fileName + QLatin1Char(':') + QString::number(line)});
    }
    return keys;
}

bool isIdeographic(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
        (u >= 0xFF00 && u <= 0xFFEF);
}

// A line without its trailing "//" comment (one outside any string).
QString withoutTrailingComment(const QString& line)
{
    bool inString = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (line[i] == QLatin1Char('"')) inString = !inString;
        if (!inString && line[i] == QLatin1Char('/') && line[i + 1] == QLatin1Char('/')) return line.left(i);
    }
    return line;
}

// Every string literal holding Chinese or Japanese text, outside comments.
std::vector<FoundKey> scanChineseLiterals(const QString& source, const QString& fileName)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    std::vector<FoundKey> found;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        // A quote as a character literal opens no string.
        QString line = lines[number];
        line.replace(QStringLiteral("'\\\"'"), QStringLiteral("' '")).replace(QStringLiteral("'\"'"), QStringLiteral("' '"));
        const QString code = withoutTrailingComment(line);
        if (code.trimmed().startsWith(QLatin1String("//")) || code.trimmed().startsWith(QLatin1Char('*'))) continue;
        auto matches = literal.globalMatch(code);
        while (matches.hasNext()) {
            QString text = matches.next().captured(1);
            if (std::none_of(text.begin(), text.end(), isIdeographic)) continue;
            text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
                .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            found.push_back({text, fileName + QLatin1Char(':') + QString::number(number + 1)});
        }
    }
    return found;
}

// Sources whose Chinese and Japanese texts are content, not interface: the sample cover texts a
// user edits, the languages' own names, the UI-test fixture library and the font samples.
const QStringList kContentSources = {
    QStringLiteral("src/framemodel/MagazineDefaultLayers.cpp"),
    QStringLiteral("src/l10n/AppLanguage.cpp"),
    QStringLiteral("src/library/store/UITestFixturePhotos.cpp"),
};
// Single texts that stay as they are in every language: font samples, and the full-width
// brackets a shortcut hint takes after a Chinese name.
const QStringList kContentTexts = {
    QStringLiteral("（"), QStringLiteral("）"),
    QStringLiteral("杂志 雑誌"), QStringLiteral("서울 生活"), QStringLiteral("Aa 字 あ"), QStringLiteral("光与日常"),
    QStringLiteral("日々の記録"), QStringLiteral("季節の物語"), QStringLiteral("やさしい朝"),
};

// The shipped tables: every resources/strings/<code>.json and resources/strings/<code>/ folder.
QStringList shippedLanguageCodes(const QString& folder)
{
    QStringList codes;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString code = entry.isDir() ? entry.fileName() : entry.completeBaseName();
        if (entry.isFile() && entry.suffix() != QLatin1String("json")) continue;
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

struct SourceFile {
    QString path; // from the project root
    QString text;
};

std::vector<SourceFile> sources(const QString& root)
{
    std::vector<SourceFile> files;
    QDirIterator found(root + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        const auto bytes = borealith::platform::files::readFile(path);
        if (bytes) files.push_back({path.mid(root.size() + 1), QString::fromUtf8(*bytes)});
    }
    return files;
}

} // namespace

TEST(L10nKeys, ScannerFindsLiteralKeysInEveryCallForm)
{
    struct Case {
        const char* source;
        std::vector<QString> keys;
    };
    const std::vector<Case> cases = {
        {R"(AppL10n::string(QStringLiteral("导出"), language))", {"导出"}},
        {R"(AppL10n::format(QStringLiteral("已导出 %d 张到 %@"), lang, n, s))", {"已导出 %d 张到 %@"}},
        {R"(AppL10n::string( u"引号\"内" , l))", {"引号\"内"}},
        {R"(L10N_KEY("全部照片"), L10N_KEY("收藏"))", {"全部照片", "收藏"}},
        {R"(AppL10n::string(key, language))", {}},
        {"AppL10n::string(\n    QString::fromUtf8(\"跨行\"), l)", {"跨行"}},
        {"    // AppL10n::string(QStringLiteral(\"注释\"), l)\nx", {}},
    };
    for (const Case& c : cases) {
        std::vector<QString> found;
        for (const auto& key : scanKeys(QString::fromUtf8(c.source), "x")) found.push_back(key.key);
        EXPECT_EQ(found, c.keys) << c.source;
    }
}

TEST(L10nKeys, ChineseLiteralScannerSkipsCommentsAndLatinTexts)
{
    struct Case {
        const char* source;
        std::vector<QString> texts;
    };
    const std::vector<Case> cases = {
        {R"(m_folderName.set(QStringLiteral("导入的照片"));)", {"导入的照片"}},
        {R"({"在文件管理器中显示", &reveal}, {"Open", &open})", {"在文件管理器中显示"}},
        {R"(x = 1; // "注释里的文字")", {}},
        {"    // QStringLiteral(\"注释\")", {}},
        {R"(a("尺寸未知"), b("6000 × 4000 px"))", {"尺寸未知"}},
        {R"(s("引号\"内"))", {"引号\"内"}},
        {R"(q("（"))", {"（"}},
    };
    for (const Case& c : cases) {
        std::vector<QString> found;
        for (const auto& text : scanChineseLiterals(QString::fromUtf8(c.source), "x")) found.push_back(text.key);
        EXPECT_EQ(found, c.texts) << c.source;
    }
}

// Keys passed to AppL10n and Chinese texts written anywhere else in the sources (the stores'
// placeholders and messages, menu entries, hints) are all looked up somewhere on their way to
// the screen: each shipped table needs them.
TEST(L10nKeys, EveryShippedTableHasEveryTextTheSourcesShow)
{
    const QString root = QStringLiteral(BOREALITH_SOURCE_DIR);
    borealith::l10n::StringTableCache tables(root + "/resources/strings");
    const QStringList codes = shippedLanguageCodes(tables.folder());
    ASSERT_TRUE(codes.contains(QStringLiteral("en"))) << codes.join(' ').toStdString();

    std::vector<FoundKey> keys;
    const std::vector<SourceFile> files = sources(root);
    ASSERT_FALSE(files.empty());
    for (const SourceFile& file : files) {
        for (FoundKey& found : scanKeys(file.text, file.path)) keys.push_back(std::move(found));
        if (kContentSources.contains(file.path)) continue;
        for (FoundKey& found : scanChineseLiterals(file.text, file.path))
            if (!kContentTexts.contains(found.key)) keys.push_back(std::move(found));
    }
    for (const QString& code : codes) {
        const auto table = tables.table(code);
        std::set<QString> reported;
        for (const FoundKey& found : keys) {
            if (found.key.isEmpty() || reported.count(found.key) || table->contains(found.key)) continue;
            reported.insert(found.key);
            ADD_FAILURE() << "the table \"" << code.toStdString() << "\" (resources/strings/" << code.toStdString()
                          << "*) lacks \"" << found.key.toStdString() << "\" (" << found.where.toStdString() << ")";
        }
    }
}
