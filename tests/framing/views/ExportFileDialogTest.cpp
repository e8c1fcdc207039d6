/*
 * Checks how the export dialog settles a typed name on Save: take it, refuse it, ask first, open
 * it as a folder, or report a missing folder. The fixture puts two library photos in a temporary
 * folder, names one of them as the source of the export and hands these rules to the dialog. Tests
 * then call accept(), and where a message box is expected, a callback answers it while accept() is
 * still running. The outcome is read from the dialog's result, chosenFile() and, after a refusal,
 * the name field.
 */
#include "framing/views/ExportFileDialog.h"

#include "render/ExportFileWriting.h"
#include "support/AnswerWhenShown.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

// ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, so the
// caller carries on. The file is flushed and closed when `file` goes out of scope.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Finds a button by its role, since its text may carry the offered file name. The first match
// wins; null means the box has no such button.
QAbstractButton* buttonWithRole(QMessageBox* box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role) return button;
    return nullptr;
}

class ExportFileDialogTest : public ::testing::Test {
protected:
    ExportFileDialogTest()
    {
        write(folder.file("a_sony.jpg"), "sony original");
        write(folder.file("b_nikon.jpg"), "nikon original");
        // Both files count as library files but only b_nikon.jpg is the source, which is what
        // separates the two reasons for a refusal.
        rules.sourcePaths = {folder.file("b_nikon.jpg")};
        rules.isLibraryFile = [this](const QString& path) {
            return path == folder.file("a_sony.jpg") || path == folder.file("b_nikon.jpg");
        };
    }

    // The dialog as the user leaves it: `name` typed in the library folder, then Save.
    std::unique_ptr<ExportFileDialog> typed(const QString& name)
    {
        auto dialog = std::make_unique<ExportFileDialog>(nullptr, QStringLiteral("Export"), rules,
                                                         l10n::AppLanguage::english);
        // The tests pass a bare name, so the folder it belongs to is set first.
        dialog->setDirectory(folder.path());
        dialog->selectFile(name);
        return dialog;
    }

    borealith::testing::TempFolder folder;
    render::ExportTargetRules rules;
};

// Frame b_nikon.jpg, export, type a_sony.jpg of the same library folder: refused before anything
// is written, with the reason, and a free name offered and taken.
TEST_F(ExportFileDialogTest, ALibraryPhotoIsRefusedWithTheReasonAndAFreeNameOffered)
{
    auto dialog = typed(QStringLiteral("a_sony.jpg"));
    QString title, reason, offer;
    // accept() does not return until the box is closed, so the click has to come from the
    // callback. The texts are copied out there for the checks that follow once the box is gone.
    borealith::testing::answerWhenShown<QMessageBox>([&] { dialog->accept(); }, [&](QMessageBox* box) {
        title = box->text();
        reason = box->informativeText();
        QAbstractButton* rename = buttonWithRole(box, QMessageBox::AcceptRole);
        ASSERT_NE(rename, nullptr);
        offer = rename->text();
        rename->click();
    });
    EXPECT_EQ(title, QStringLiteral("Cannot Replace “a_sony.jpg”"));
    EXPECT_EQ(reason, QStringLiteral("An exported copy cannot replace a photo of your library. Choose another name."));
    EXPECT_EQ(offer, QStringLiteral("Save as “a_sony-2.jpg”"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->chosenFile(), folder.file("a_sony-2.jpg"));
    QFile sony(folder.file("a_sony.jpg"));
    ASSERT_TRUE(sony.open(QIODevice::ReadOnly));
    EXPECT_EQ(sony.readAll(), QByteArray("sony original"));
}

TEST_F(ExportFileDialogTest, ChoosingAnotherNameKeepsTheDialogOpenWithTheFreeName)
{
    auto dialog = typed(QStringLiteral("b_nikon.jpg"));
    QString reason;
    // b_nikon.jpg is both the source and a library file; the reason given is the one for the
    // source.
    borealith::testing::answerWhenShown<QMessageBox>([&] { dialog->accept(); }, [&](QMessageBox* box) {
        reason = box->informativeText();
        buttonWithRole(box, QMessageBox::RejectRole)->click();
    });
    EXPECT_EQ(reason, QStringLiteral("An exported copy cannot replace the original photo."));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->chosenFile());
    // "fileNameEdit" is the object name Qt gives the name field of its widget-based file dialog. A
    // native system dialog has no such child.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("b_nikon-2.jpg"));
}

TEST_F(ExportFileDialogTest, AnEarlierExportIsReplacedOnlyAfterTheUsualQuestion)
{
    // The result `created` also shows that no file of this name was there before. The name is
    // neither a source path nor a library file, so replacing it is a matter for a question, not a
    // refusal.
    ASSERT_EQ(render::writeNewFileAtomically(folder.file("b_nikon_framed.jpeg"), "earlier"),
              render::NewFileResult::created);
    auto dialog = typed(QStringLiteral("b_nikon_framed.jpeg"));
    borealith::testing::answerWhenShown<QMessageBox>([&] { dialog->accept(); }, [&](QMessageBox* box) {
        EXPECT_NE(box->objectName(), QStringLiteral("export-replace-refused"));
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->chosenFile(), folder.file("b_nikon_framed.jpeg"));
}

// A folder typed where the name goes, with or without its closing "/", is opened: it is no file
// to replace.
TEST_F(ExportFileDialogTest, ATypedFolderIsOpened)
{
    ASSERT_TRUE(QDir().mkpath(folder.file("hostile_app")));
    for (const QString& typedPath : {folder.file("hostile_app") + "/", folder.file("hostile_app")}) {
        SCOPED_TRACE(typedPath.toStdString());
        auto dialog = typed(QStringLiteral("x.jpg"));
        // The absolute path replaces "x.jpg" in the name field, so the folder opened must come
        // from the typed text and not from the directory set before.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typedPath);
        dialog->accept(); // a question here would block the test
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->directory().absolutePath(), folder.file("hostile_app"));
        EXPECT_FALSE(dialog->chosenFile());
    }
}

// A folder that does not exist is named, never left empty, and the dialog stays open.
TEST_F(ExportFileDialogTest, AFolderThatDoesNotExistIsNamed)
{
    const QString gone = folder.file("gone");
    for (const QString& typedPath : {gone + "/", gone + "/photo.jpg", gone + "/deeper/"}) {
        SCOPED_TRACE(typedPath.toStdString());
        auto dialog = typed(QStringLiteral("x.jpg"));
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typedPath);
        QString title, objectName;
        borealith::testing::answerWhenShown<QMessageBox>([&] { dialog->accept(); }, [&](QMessageBox* box) {
            title = box->text();
            objectName = box->objectName();
            box->buttons().front()->click();
        });
        EXPECT_EQ(objectName, QStringLiteral("export-folder-missing"));
        // The deepest folder of the typed path is named, without its closing slash:
        // "gone/photo.jpg" names "gone", while "gone/deeper/" names "gone/deeper" although "gone"
        // is missing as well.
        const QString named = typedPath.endsWith("/deeper/") ? gone + "/deeper" : gone;
        EXPECT_EQ(title, QStringLiteral("The Folder “%1” Does Not Exist").arg(named));
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->chosenFile());
    }
}

} // namespace
} // namespace borealith::framing
