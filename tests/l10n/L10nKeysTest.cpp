// Every key the sources pass to AppL10n must be in the English table, so no language shows a
// bare Chinese source text for want of an English fallback.

#include "l10n/StringTableCache.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>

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

TEST(L10nKeys, EnglishTableHasEveryKeyTheSourcesUse)
{
    const QString root = QStringLiteral(BOREALITH_SOURCE_DIR);
    // The English table as the app reads it: en.json and every file of en/.
    borealith::l10n::StringTableCache tables(root + "/resources/strings");
    const auto table = tables.table(QStringLiteral("en"));

    std::set<QString> reported;
    int scannedFiles = 0;
    QDirIterator files(root + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const auto bytes = borealith::platform::files::readFile(path);
        ASSERT_TRUE(bytes.has_value()) << path.toStdString();
        ++scannedFiles;
        for (const FoundKey& found : scanKeys(QString::fromUtf8(*bytes), path.mid(root.size() + 1))) {
            if (found.key.isEmpty() || reported.count(found.key)) continue;
            if (!table->contains(found.key)) {
                reported.insert(found.key);
                ADD_FAILURE() << "the English table (resources/strings/en*) lacks \"" << found.key.toStdString()
                              << "\" (" << found.where.toStdString() << ")";
            }
        }
    }
    EXPECT_GT(scannedFiles, 0);
}
