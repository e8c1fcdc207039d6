// The import panel takes files and folders together, and the folder the user is in when nothing
// is selected.

#include "browser/chrome/ImportPanel.h"
#include "l10n/AppL10n.h"
#include "imaging/AsyncTestSupport.h"
#include "platform/defaults/UserDefaults.h"
#include "support/TempFolder.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace borealith;

// Drives a real, opened import panel over a small temporary folder and checks which paths it hands
// back. SetUp fills the folder, opens the panel and waits for its listing; the tests then select
// rows, type names or press keys, and read result() and chosenPaths(). The helpers look up the
// panel's inner widgets anew on each call, so they need the panel to exist.
class ImportPanelTest : public ::testing::Test {
protected:
    // Declared before the panel, so it is destroyed after it and the folder outlives the panel
    // showing it.
    borealith::testing::TempFolder temp;
    std::unique_ptr<browser::ImportPanel> panel;
    QString root;

    void SetUp() override
    {
        // Symbolic links are resolved here, because the tests compare paths as plain strings.
        root = QDir(temp.path()).canonicalPath();
        for (const char* folder : {"Trip", "Studio"}) QDir(root).mkpath(folder);
        for (const char* file : {"a.jpg", "b.cr3", "notes.txt"}) {
            QFile photo(QDir(root).filePath(file));
            // Opening for writing is enough to create an empty file; it is closed when the QFile
            // goes out of scope.
            photo.open(QIODevice::WriteOnly);
        }
        panel = std::make_unique<browser::ImportPanel>(l10n::AppLanguage::simplifiedChinese);
        panel->setDirectory(root);
        panel->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        // QFileSystemModel reads folders in the background, so the rows are waited for before any
        // test selects them. Four are expected: two folders and two photos, without notes.txt.
        ASSERT_TRUE(borealith::testing::spinUntil([&] { return model()->rowCount(rootIndex()) == 4; }, 5000));
    }

    // Found by the object name Qt gives the list in its own file dialog; a native dialog would
    // have no such child.
    QAbstractItemView* view() const { return panel->findChild<QAbstractItemView*>("listView"); }
    // Holds only while the view shows the file system model directly. With a proxy model in
    // between, the cast would give null.
    QFileSystemModel* model() const { return qobject_cast<QFileSystemModel*>(view()->model()); }
    QModelIndex rootIndex() const { return view()->rootIndex(); }
    // Replaces the selection rather than adding to it, so an empty list just clears it.
    void select(const QStringList& names)
    {
        view()->selectionModel()->clearSelection();
        for (const QString& name : names)
            view()->selectionModel()->select(model()->index(QDir(root).filePath(name)),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QPushButton* importButton() const
    {
        return panel->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open);
    }
};

TEST_F(ImportPanelTest, ShowsPhotosAndFoldersWithItsOwnTexts)
{
    EXPECT_EQ(panel->windowTitle(), "选择照片文件、目录，或混合选择");
    // Folders and photos; the text file stays out of the list.
    EXPECT_EQ(model()->rowCount(rootIndex()), 4);
}

TEST_F(ImportPanelTest, SpeaksTheAppsLanguageAndStartsAmongThePictures)
{
    const browser::ImportPanel english(l10n::AppLanguage::english);
    EXPECT_EQ(english.windowTitle(), "Choose Photo Files, Folders, or Both");
    const auto* buttons = english.findChild<QDialogButtonBox*>("buttonBox");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), "Import");
    // value(0) gives an empty string when there are no filters, so the check fails instead of
    // reading out of range.
    EXPECT_TRUE(english.nameFilters().value(0).startsWith("Photos (*."))
        << english.nameFilters().value(0).toStdString();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder on a machine without a pictures folder.
    const QString start = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    EXPECT_EQ(QDir(english.directory()).canonicalPath(), QDir(start).canonicalPath());
}

TEST_F(ImportPanelTest, FilesAndFoldersAreChosenTogether)
{
    select({"Trip", "a.jpg", "Studio", "b.cr3"});
    QTest::mouseClick(importButton(), Qt::LeftButton);
    ASSERT_EQ(panel->result(), QDialog::Accepted);
    QStringList chosen = panel->chosenPaths();
    // Both lists are sorted, since the test is about which paths are chosen and not their order.
    chosen.sort();
    QStringList expected{QDir(root).filePath("Studio"), QDir(root).filePath("Trip"), QDir(root).filePath("a.jpg"),
                         QDir(root).filePath("b.cr3")};
    expected.sort();
    EXPECT_EQ(chosen, expected);
}

TEST_F(ImportPanelTest, WithNothingSelectedTheCurrentFolderIsChosen)
{
    panel->setDirectory(QDir(root).filePath("Trip"));
    select({});
    auto* edit = panel->findChild<QLineEdit*>("fileNameEdit");
    edit->clear();
    // The button is given time to become enabled after the folder, selection and name field have
    // changed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return importButton()->isEnabled(); }, 5000));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(panel->result(), QDialog::Accepted);
    EXPECT_EQ(panel->chosenPaths(), QStringList{QDir(root).filePath("Trip")});
}

// Import adds a selected folder, also one the name field's completion selected, and never goes
// into it.
TEST_F(ImportPanelTest, ASelectedFolderIsImportedNotOpened)
{
    select({"Trip"});
    QTest::mouseClick(importButton(), Qt::LeftButton);
    ASSERT_EQ(panel->result(), QDialog::Accepted);
    EXPECT_EQ(panel->chosenPaths(), QStringList{QDir(root).filePath("Trip")});

    // Clears the Accepted left by the first half, so the next assertion speaks for the second
    // click alone.
    panel->setResult(0);
    panel->open();
    select({});
    auto* edit = panel->findChild<QLineEdit*>("fileNameEdit");
    edit->setFocus();
    QTest::keyClicks(edit, "Trip");
    // Clicking the button is what imports the typed folder; the next test presses Return on a
    // typed name and enters the folder instead.
    QTest::mouseClick(importButton(), Qt::LeftButton);
    ASSERT_EQ(panel->result(), QDialog::Accepted);
    EXPECT_EQ(panel->chosenPaths(), QStringList{QDir(root).filePath("Trip")});
    EXPECT_EQ(QDir(panel->directory()).canonicalPath(), root) << "the panel stayed where it was";
}

TEST_F(ImportPanelTest, ATypedFolderIsEnteredNotImported)
{
    select({});
    auto* edit = panel->findChild<QLineEdit*>("fileNameEdit");
    edit->setFocus();
    QTest::keyClicks(edit, "Studio");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NE(panel->result(), QDialog::Accepted);
    EXPECT_EQ(QDir(panel->directory()).canonicalPath(), QDir(root).filePath("Studio"));
    // The field has to be empty after entering, because the second Return below imports the
    // current folder only when no name is typed.
    EXPECT_TRUE(edit->text().isEmpty());
    // The completion list closes, so the next click lands where it is aimed.
    QCoreApplication::processEvents();
    ASSERT_NE(edit->completer(), nullptr);
    EXPECT_FALSE(edit->completer()->popup()->isVisible());
    // Return again imports the folder now on show.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(panel->result(), QDialog::Accepted);
    EXPECT_EQ(panel->chosenPaths(), QStringList{QDir(root).filePath("Studio")});
}

// Whatever is selected or typed, the button says what it does.
TEST_F(ImportPanelTest, TheImportButtonKeepsItsTitle)
{
    // The expected title comes from the same kind of lookup by key and language, not from a fixed
    // text.
    const QString title = l10n::AppL10n::string(QStringLiteral("导入"), l10n::AppLanguage::simplifiedChinese);
    auto* edit = panel->findChild<QLineEdit*>("fileNameEdit");
    // The steps run in order on one panel, each starting from the state the last one left. They
    // cover a folder, a file, both together, a partly typed name that matches no entry in full,
    // and a change of folder.
    const std::vector<std::function<void()>> steps = {
        [&] { select({"Trip"}); },
        [&] { select({"a.jpg"}); },
        [&] { select({"Trip", "a.jpg"}); },
        [&] {
            select({});
            edit->setFocus();
            QTest::keyClicks(edit, "Stu");
        },
        [&] { panel->setDirectory(QDir(root).filePath("Trip")); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        // Lets queued updates run first, so a title changed late would still be caught.
        QCoreApplication::processEvents();
        EXPECT_EQ(importButton()->text(), title) << "step " << i;
        EXPECT_TRUE(importButton()->isEnabled()) << "step " << i;
    }
}

// Qt's catalogue leaves the type column in English: it follows the panel's language.
TEST_F(ImportPanelTest, TheTypeColumnSpeaksThePanelsLanguage)
{
    // Column 2 is the type column of QFileSystemModel.
    const auto typeOf = [&](const QString& name) {
        return model()->index(QDir(root).filePath(name)).siblingAtColumn(2).data().toString();
    };
    EXPECT_EQ(typeOf("Trip"), "文件夹");
    EXPECT_EQ(typeOf("a.jpg"), "JPEG 照片");
    EXPECT_EQ(typeOf("b.cr3"), "CR3 照片");

    browser::ImportPanel english(l10n::AppLanguage::english);
    english.setDirectory(root);
    // The helpers only reach the fixture's panel, so the second panel's model is looked up by its
    // class.
    auto* englishModel = english.findChild<QFileSystemModel*>();
    ASSERT_NE(englishModel, nullptr);
    const QModelIndex folder = englishModel->index(QDir(root).filePath("Trip"));
    // This panel has its own model that loads separately, so the text is polled for; the fixture's
    // rows were already there after SetUp.
    EXPECT_TRUE(borealith::testing::spinUntil([&] { return folder.siblingAtColumn(2).data().toString() == "Folder"; }, 5000));
}

TEST_F(ImportPanelTest, OffersNoNewFolder)
{
    const auto* newFolder = panel->findChild<QToolButton*>("newFolderButton");
    ASSERT_NE(newFolder, nullptr);
    // Says something only because SetUp has opened the panel: children of a hidden window are
    // never visible.
    EXPECT_FALSE(newFolder->isVisible());
    EXPECT_TRUE(panel->testOption(QFileDialog::ReadOnly));
}

TEST_F(ImportPanelTest, CancellingChoosesNothing)
{
    // Something is selected first, so the empty result shows that cancelling drops the selection.
    select({"a.jpg"});
    panel->reject();
    EXPECT_EQ(panel->result(), QDialog::Rejected);
    EXPECT_TRUE(panel->chosenPaths().isEmpty());
}

} // namespace
