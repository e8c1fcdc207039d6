/*
 * Checks the sample collections at three levels: the switches and the credits button on the live
 * library page, the summary line as a plain function, and the credits dialog built directly from a
 * catalog made here. The live tests take ids and counts from the library's own catalog at run
 * time. The others use collection() and credit(), so that each count, size and link is known in
 * advance. The dialog test also replaces the process-wide opener for web links and has to take it
 * out again.
 */
#include "SettingsFixture.h"

#include "settings/SampleCollectionsSection.h"
#include "settings/SampleCreditsDialog.h"
#include "updates/WebLink.h"

#include <QPushButton>

using namespace borealith;
using namespace borealith::testing;
using settings::SettingsDestination;

namespace {

class SamplesOnLibraryPage : public SettingsFixture {
protected:
    void SetUp() override
    {
        open();
        window->select(SettingsDestination::library);
        settle();
    }
};

library::SampleCollection collection(QString id, int photos, qint64 bytes)
{
    library::SampleCollection made;
    made.id = std::move(id);
    made.title = QStringLiteral("自然风光");
    // Only the number of photos matters, so the entries are left at their default: 12 here gives
    // "12 张" in the summary.
    made.photoURLs.resize(std::size_t(photos));
    made.byteCount = bytes;
    return made;
}

library::SamplePhotoCredit credit(const QString& file, const QString& collection, const QString& source)
{
    // The title is built from the file name, so the order of the rows can be read from their first
    // labels. The source varies by caller, because it decides whether a row gets a link.
    return {file, collection, "Title " + file, "Author", "CC0", source, "Make", "Model", std::nullopt};
}

} // namespace

TEST_F(SamplesOnLibraryPage, EachSwitchShowsOrHidesItsCollectionInTheSidebar)
{
    const auto& collections = library.sampleCatalog().collections;
    ASSERT_FALSE(collections.empty()) << "the app ships sample collections";
    const QString id = collections.front().id;
    auto* toggle = find<QAbstractButton>("settings-sample-" + id);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(library.hiddenSampleCollectionIDs().contains(id));
    // The list must hold exactly this one id, which also shows that no other collection was hidden
    // beforehand.
    EXPECT_EQ(defaults->stringListValue("borealith.mac.hiddenSampleCollections"), QStringList{id});
    for (const auto& shown : library.visibleSampleCollections()) EXPECT_NE(shown.id, id);

    // Now the library changes without the switch being touched, and the switch has to follow once
    // the observers have run.
    library.setSampleCollectionHidden(id, false);
    settle();
    EXPECT_TRUE(toggle->isChecked());
}

TEST(SampleCollectionsSection, TheSummaryCountsPhotosAndFormatsTheSizeForTheLanguage)
{
    // Sizes use decimal units: 48,000,000 bytes are 48 MB, where units of 1024 would give about
    // 45.8.
    EXPECT_EQ(settings::SampleCollectionsSection::summary(collection("a", 12, 48'000'000),
                                                          l10n::AppLanguage::simplifiedChinese),
              "12 张 · 48 MB");
    EXPECT_EQ(settings::SampleCollectionsSection::summary(collection("a", 12, 48'000'000), l10n::AppLanguage::english),
              "12 photos · 48 MB");
    // 1.34 GB is shown with one decimal and the German comma, while the word "photos" stays
    // English.
    EXPECT_EQ(settings::SampleCollectionsSection::summary(collection("a", 3, 1'340'000'000), l10n::AppLanguage::german),
              "3 photos · 1,3 GB");
}

TEST(SampleCreditsDialog, ListsCreditsUnderTheirCollectionAndLinksOnlyWebPages)
{
    library::SampleCollectionCatalog catalog;
    catalog.collections = {collection("nature", 2, 0), collection("flowers", 1, 0)};
    catalog.collections[1].titles.insert("en", "Flowers");
    // The flowers credit sits between the two of nature, so the expected order n1, n2, f1 can only
    // come from grouping. Of the three credits that belong to a collection, just the first has a
    // web address as its source; the other two must appear without a link. The last has a web
    // address but no collection, so neither its row nor its link may appear.
    catalog.credits = {credit("n1.jpg", "nature", "https://commons.example.org/wiki/File:N1.jpg"),
                       credit("f1.jpg", "flowers", "javascript:alert(1)"), credit("n2.jpg", "nature", "not a url"),
                       credit("x.jpg", "elsewhere", "https://x.example")};
    std::vector<QUrl> opened;
    updates::setWebLinkOpenerForTesting([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });

    settings::SampleCreditsDialog dialog(catalog, l10n::AppLanguage::english);
    EXPECT_EQ(dialog.objectName(), "sample-credits");
    EXPECT_EQ(dialog.size(), QSize(560, 520));
    QStringList titles;
    QList<QLabel*> links;
    for (QWidget* row : dialog.findChildren<QWidget*>("sample-credit")) {
        const auto labels = row->findChildren<QLabel*>();
        titles << labels.front()->text();
        // A link is recognised by its label text starting with an anchor tag, so plain labels of
        // the row are passed over.
        for (QLabel* label : labels)
            if (label->text().startsWith("<a ")) links << label;
    }
    EXPECT_EQ(titles, QStringList({"Title n1.jpg", "Title n2.jpg", "Title f1.jpg"}))
        << "grouped by collection; a credit of no collection is left out";
    ASSERT_EQ(links.size(), 1);
    // The visible text of the link is just the host, not the whole address.
    EXPECT_TRUE(links.front()->text().contains(">commons.example.org<"));
    // Emitting the signal does what a click on the anchor would, without having to hit its
    // position in the label.
    Q_EMIT links.front()->linkActivated("https://commons.example.org/wiki/File:N1.jpg");
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://commons.example.org/wiki/File:N1.jpg")});
    EXPECT_EQ(settings::SampleCreditsDialog::creditLine(catalog.credits[0]), "Author · CC0 · Make Model");
    library::SamplePhotoCredit noCamera = catalog.credits[0];
    // Without a make and model, the separator before them has to go as well, so the line ends at
    // "CC0".
    noCamera.make.clear();
    noCamera.model.clear();
    EXPECT_EQ(settings::SampleCreditsDialog::creditLine(noCamera), "Author · CC0");

    // Return closes the sheet ("完成" is the default button).
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    // The opener refers to the local `opened`, so it must not stay installed after this test
    // returns.
    updates::setWebLinkOpenerForTesting(nullptr);
}

TEST_F(SamplesOnLibraryPage, TheCreditsButtonOpensTheSheetOverTheWindow)
{
    QTest::mouseClick(find<QAbstractButton>("settings-sample-credits"), Qt::LeftButton);
    settle();
    auto* sheet = window->findChild<settings::SampleCreditsDialog*>("sample-credits");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // The dialog leaves out credits of unknown collections, so equal counts also mean that each
    // credit in the library's catalog names a collection it has.
    EXPECT_EQ(sheet->findChildren<QWidget*>("sample-credit").size(), int(library.sampleCatalog().credits.size()));
    QTest::mouseClick(sheet->findChild<QAbstractButton*>("sample-credits-done"), Qt::LeftButton);
    settle();
    // settle() also delivers deferred deletions, so the sheet must be destroyed by now and not
    // merely hidden.
    EXPECT_EQ(window->findChild<settings::SampleCreditsDialog*>("sample-credits"), nullptr);
}
