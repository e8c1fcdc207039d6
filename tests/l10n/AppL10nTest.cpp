#include "l10n/AppL10n.h"
#include "l10n/CountText.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <thread>
#include <vector>

using namespace borealith::l10n;
using borealith::testing::TempFolder;

namespace {

void writeTable(const TempFolder& folder, const QString& code, const QByteArray& json)
{
    QFile file(folder.file(code + ".json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
}

class AppL10nTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeTable(folder, "en",
                   R"({"导出": "Export", "仅英文": "English only", "已导出 %d 张到 %@": "Exported %d to %@"})");
        writeTable(folder, "ja", R"({"导出": "書き出す", "坏条目": 42, "空条目": ""})");
        writeTable(folder, "zh-Hant", R"({"导出": "輸出"})");
        writeTable(folder, "fr", "{ this is not json");
        writeTable(folder, "de", R"({"已导出 %d 张到 %@": "%2$@: %1$d exportiert"})");
    }

    TempFolder folder;
};

} // namespace

TEST_F(AppL10nTables, FallsBackPerLanguageRules)
{
    StringTableCache tables(folder.path());
    struct Case {
        const char* key;
        AppLanguage language;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"导出", AppLanguage::japanese, "書き出す"},
        {"仅英文", AppLanguage::japanese, "English only"}, // missing in ja: English
        {"两者都无", AppLanguage::japanese, "两者都无"}, // missing in both: the key
        {"仅英文", AppLanguage::traditionalChinese, "仅英文"}, // Traditional Chinese: the key, not English
        {"导出", AppLanguage::traditionalChinese, "輸出"},
        {"导出", AppLanguage::simplifiedChinese, "导出"}, // no table at all
        {"导出", AppLanguage::danish, "Export"}, // no Danish table: English
        {"导出", AppLanguage::french, "Export"}, // broken table: English
        {"坏条目", AppLanguage::japanese, "坏条目"}, // broken entry falls back alone
        {"空条目", AppLanguage::japanese, "空条目"},
        {"导出", AppLanguage::english, "Export"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppL10n::string(QString::fromUtf8(c.key), c.language, tables), QString::fromUtf8(c.expected))
            << c.key << " in " << rawValueOf(c.language).toStdString();
    }
}

TEST_F(AppL10nTables, PartFilesOfALanguageAddToItsTableInNameOrder)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("ja"));
    writeTable(folder, "ja/a-browser", R"({"浏览": "閲覧", "导出": "エクスポート"})");
    writeTable(folder, "ja/b-broken", "{ not json");
    writeTable(folder, "ja/c-shell", R"({"侧栏": "サイドバー"})");
    StringTableCache tables(folder.path());
    EXPECT_EQ(AppL10n::string(QStringLiteral("浏览"), AppLanguage::japanese, tables), QStringLiteral("閲覧"));
    EXPECT_EQ(AppL10n::string(QStringLiteral("侧栏"), AppLanguage::japanese, tables), QStringLiteral("サイドバー"));
    // A part file read later wins over ja.json; a broken part file adds nothing and spoils nothing.
    EXPECT_EQ(AppL10n::string(QStringLiteral("导出"), AppLanguage::japanese, tables), QStringLiteral("エクスポート"));
    EXPECT_EQ(AppL10n::string(QStringLiteral("仅英文"), AppLanguage::japanese, tables), QStringLiteral("English only"));
}

TEST_F(AppL10nTables, EachTableIsReadOnceEvenWhenAskedConcurrently)
{
    StringTableCache tables(folder.path());
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] { AppL10n::string(QStringLiteral("导出"), AppLanguage::dutch, tables); });
    }
    for (auto& thread : threads) thread.join();
    // "nl" (absent) and the English fallback, once each.
    EXPECT_EQ(tables.loadCount(), 2);
}

TEST(AppL10n, ShippedEnglishTableLoads)
{
    StringTableCache& tables = StringTableCache::shared();
    tables.table(QStringLiteral("en"));
    EXPECT_TRUE(QFile::exists(tables.folder() + "/en.json"));
}

// A variant of a key ("收藏#action") has its own entry where a language tells the two apart and
// falls back to the plain key's text where it does not.
TEST_F(AppL10nTables, AKeysVariantFallsBackToThePlainKey)
{
    writeTable(folder, "en", R"({"收藏": "Favorites", "收藏#action": "Add to Favorites", "显示": "View"})");
    StringTableCache tables(folder.path());
    struct Case {
        const char* key;
        AppLanguage language;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"收藏#action", AppLanguage::english, "Add to Favorites"},
        {"收藏", AppLanguage::english, "Favorites"},
        {"收藏#action", AppLanguage::simplifiedChinese, "收藏"},
        {"收藏#action", AppLanguage::traditionalChinese, "收藏"},
        {"收藏#action", AppLanguage::japanese, "Add to Favorites"}, // no Japanese table: English
        {"显示#appearance", AppLanguage::english, "View"}, // no variant entry: the plain key's
        {"没有#variant", AppLanguage::english, "没有"},
        {"#", AppLanguage::english, "#"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppL10n::string(QString::fromUtf8(c.key), c.language, tables), QString::fromUtf8(c.expected))
            << c.key << " in " << rawValueOf(c.language).toStdString();
    }
}

// Counts are written with the language's grouping wherever they appear, and English says "1 photo".
TEST(AppL10n, CountsAreGroupedAndTakeTheSingularForOne)
{
    struct Case {
        const char* key;
        AppLanguage language;
        qint64 count;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"%lld 张", AppLanguage::english, 1, "1 photo"},
        {"%lld 张", AppLanguage::english, 0, "0 photos"},
        {"%lld 张", AppLanguage::english, 2, "2 photos"},
        {"%lld 张", AppLanguage::english, 10000, "10,000 photos"},
        {"%lld 张", AppLanguage::simplifiedChinese, 1, "1 张"},
        {"%lld 张", AppLanguage::simplifiedChinese, 10000, "10,000 张"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatCount(QString::fromUtf8(c.key), c.language, c.count), QString::fromUtf8(c.expected))
            << c.count << " in " << rawValueOf(c.language).toStdString();
    }
    EXPECT_EQ(formatCount(QStringLiteral("%d 张 · %@"), AppLanguage::english, 1, QStringLiteral("CC BY")),
              QStringLiteral("1 photo · CC BY"));
    EXPECT_EQ(formattedCount(10000, AppLanguage::english), QStringLiteral("10,000"));
}
