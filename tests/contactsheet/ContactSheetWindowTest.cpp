/*
 * Drives a real contact sheet window with simulated keys, clicks and wheel turns, then compares
 * the widgets with the model behind them. OpenWindow builds a photo library, injects fake export
 * panels and opens the window in Simplified Chinese, so controls are looked up by their Chinese
 * accessible names. Previews and exports finish later, so tests spin the event loop until the
 * expected state appears before reading widgets. The window can delete itself during a test, which
 * is why it is held through a QPointer.
 */
#include "contactsheet/views/ContactSheetWindow.h"
#include "contactsheet/ContactSheetModel.h"
#include "contactsheet/ContactSheetSettingsStore.h"

#include "ContactSheetModelHarness.h"
#include "imaging/AsyncTestSupport.h"
#include "support/ColumnWheel.h"
#include "support/PaintedTexts.h"
#include "ui/application/ColumnWheelPolicy.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {

using namespace borealith::contactsheet;
using borealith::testing::ContactSheetModelHarness;
using borealith::testing::FakeExportPanels;
using borealith::testing::spinUntil;
using borealith::testing::TempFolder;

// The destructor body deletes the window before the members are destroyed, so the harness, whose
// library and defaults were passed to the window, outlives it.
struct OpenWindow {
    ContactSheetModelHarness h;
    // Borrowed: the unique_ptr handed to the window owns the fake, so this pointer must not be
    // read after the window has gone.
    FakeExportPanels* panels = nullptr;
    QPointer<ContactSheetWindow> window;

    explicit OpenWindow(int photoCount)
    {
        const QList<QUuid> ids = h.makeLibrary(ContactSheetModelHarness::roll(photoCount));
        auto fake = std::make_unique<FakeExportPanels>();
        panels = fake.get();
        window = new ContactSheetWindow(
            ids, *h.library, h.loader, *h.defaults, [] { return borealith::l10n::AppLanguage::simplifiedChinese; },
            nullptr, std::move(fake));
        window->show();
    }
    // If the window has already closed and deleted itself, the QPointer is null and the delete
    // does nothing.
    ~OpenWindow() { delete window.data(); }

    ContactSheetModel& model() { return window->model(); }
    // Waits for an exact page count, then handles the remaining events so that the widgets catch
    // up with the model. ASSERT_TRUE needs a function returning void, so the helper has no result
    // to hand back.
    void waitForPreview(std::size_t pages)
    {
        ASSERT_TRUE(spinUntil([&] { return model().previews().size() == pages; }));
        borealith::testing::drain();
        QApplication::processEvents();
    }
    // Returns the first widget of class W with exactly this accessible name that isn't hidden
    // within the window. A hidden widget gives null just as a missing one does, and the tests use
    // that to check that a row or button is not shown.
    template <class W>
    W* find(const QString& accessibleName) const
    {
        for (W* widget : window->findChildren<W*>())
            if (widget->accessibleName() == accessibleName && widget->isVisibleTo(window)) return widget;
        return nullptr;
    }
    QWidget* row(const QString& accessibleName) const { return find<QWidget>(accessibleName); }
};

TEST(ContactSheetWindow, EveryControlHasAnAccessibleName)
{
    // 37 photos make two pages, so the page navigation is shown and its buttons are checked too.
    OpenWindow open(37);
    open.waitForPreview(2);
    QStringList unnamed;
    for (QWidget* control : open.window->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QComboBox*>(control);
        // Qt gives the helper widgets inside its own controls object names starting with "qt_";
        // those are left out.
        if (isControl && control->accessibleName().isEmpty() && !control->objectName().startsWith("qt_"))
            unnamed << QString::fromUtf8(control->metaObject()->className());
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    EXPECT_NE(open.window->findChild<QWidget*>("contact-sheet-preview"), nullptr);
    EXPECT_NE(open.window->findChild<QPushButton*>("contact-sheet-export"), nullptr);
    EXPECT_EQ(open.window->windowModality(), Qt::WindowModal);
}

TEST(ContactSheetWindow, TitleStripCountAndPagesAsAPersonWouldChangeThem)
{
    OpenWindow open(37);
    open.waitForPreview(2);
    auto* count = open.window->findChild<QLabel*>("contact-sheet-count");
    EXPECT_EQ(count->text(), QString::fromUtf8("  ·  37 张"));

    // The title field shows the camera as its placeholder; what is typed goes into the sheet.
    auto* title = open.find<QLineEdit>(QString::fromUtf8("胶卷名"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->placeholderText(), "Nikon Z6");
    // Key clicks go through the field's normal input handling, so this covers the path from typing
    // to the model, which setText on the model's side would skip.
    QTest::keyClicks(title, "Summer");
    EXPECT_EQ(open.model().configuration().title, "Summer");
    EXPECT_EQ(loadLastConfiguration(*open.h.defaults).title, "") << "the title is never remembered";

    // Two pages: a footnote, and the navigation reads 1 / 2.
    ASSERT_NE(open.window->findChild<QToolButton*>("contact-sheet-next-page"), nullptr);
    // The page counter is found by its accessible name, so that name has to follow the page shown.
    EXPECT_TRUE(open.find<QLabel>("1 / 2"));
    EXPECT_TRUE(open.find<QToolButton>(QString::fromUtf8("下一页"))->isEnabled());
    EXPECT_FALSE(open.find<QToolButton>(QString::fromUtf8("上一页"))->isEnabled());
    QTest::mouseClick(open.find<QToolButton>(QString::fromUtf8("下一页")), Qt::LeftButton);
    // Lets the window handle what the click queued before the counter and buttons are read again.
    QApplication::processEvents();
    EXPECT_TRUE(open.find<QLabel>("2 / 2"));
    EXPECT_FALSE(open.find<QToolButton>(QString::fromUtf8("下一页"))->isEnabled());

    // Four frames per strip: three pages, built again a moment after the change.
    auto* four = open.find<QAbstractButton>("4");
    ASSERT_NE(four, nullptr);
    QTest::mouseClick(four, Qt::LeftButton);
    EXPECT_EQ(open.model().configuration().framesPerStrip, 4);
    // The configuration changes with the click but the pages follow later. The old count was two,
    // so waiting for three cannot succeed on the stale previews.
    open.waitForPreview(3);
    EXPECT_TRUE(open.find<QLabel>("2 / 3")) << "the page asked for stays";
    // The footnote is matched by its text, and it has to be visible, since a hidden label could
    // hold the same words.
    bool footnote = false;
    for (QLabel* label : open.window->findChildren<QLabel*>())
        footnote = footnote || (label->text() == QString::fromUtf8("分 3 页导出") && label->isVisibleTo(open.window));
    EXPECT_TRUE(footnote);
}

TEST(ContactSheetWindow, RowsFollowTheirSwitches)
{
    OpenWindow open(3);
    open.waitForPreview(1);
    EXPECT_TRUE(open.row(QString::fromUtf8("边沿印字")));
    EXPECT_FALSE(open.row(QString::fromUtf8("标识文字")));
    EXPECT_FALSE(open.find<QToolButton>(QString::fromUtf8("下一页"))) << "one page: no navigation";

    // Edits the model directly, so the rows must follow the configuration even when no control was
    // touched.
    open.model().editConfiguration([](ContactSheetConfiguration& c) {
        c.edgeText = QStringLiteral("KODAK");
        c.showsEdgeText = false;
        c.logoStyle = ContactSheetLogoStyle::text;
    });
    QApplication::processEvents();
    EXPECT_FALSE(open.row(QString::fromUtf8("边沿印字")));
    EXPECT_FALSE(open.row(QString::fromUtf8("印字字体")));
    EXPECT_EQ(open.model().configuration().edgeText, "KODAK") << "hiding the field keeps its text";
    auto* logoText = open.find<QLineEdit>(QString::fromUtf8("标识文字"));
    ASSERT_TRUE(logoText);
    // With no logo text typed, the placeholder shows the upper-cased maker.
    EXPECT_EQ(logoText->placeholderText(), "NIKON");

    // A remembered long edge that is none of the choices shows no choice.
    open.model().editConfiguration([](ContactSheetConfiguration& c) { c.longEdge = 5000; });
    QApplication::processEvents();
    // QComboBox reports index -1 when nothing is selected.
    EXPECT_EQ(open.find<QComboBox>(QString::fromUtf8("长边"))->currentIndex(), -1);
}

TEST(ContactSheetWindow, AFailedExportShowsItsNoticeUntilOkAndKeepsTheWindow)
{
    OpenWindow open(3);
    TempFolder folder;
    // The answer has to be in place before Return is pressed, because the export begins within
    // that key press. The path runs through "not-a-folder", so choosing a name works and writing
    // the sheet fails.
    open.panels->saveAnswer = folder.file("not-a-folder/sheet.jpg");
    borealith::testing::notAFolder(folder.file("not-a-folder"));
    open.waitForPreview(1);

    auto* exportButton = open.window->findChild<QPushButton*>("contact-sheet-export");
    ASSERT_TRUE(exportButton->isEnabled());
    QTest::keyClick(open.window, Qt::Key_Return);
    // Already true before any event is processed, so a second key press can't slip in ahead of the
    // flag. The button's disabled state is read after the events have run.
    EXPECT_TRUE(open.model().isExporting());
    QApplication::processEvents();
    EXPECT_FALSE(exportButton->isEnabled());
    QTest::keyClick(open.window, Qt::Key_Return); // nothing while an export runs

    ASSERT_TRUE(spinUntil([&] { return open.window->findChild<QMessageBox*>("contact-sheet-notice"); }, 30000));
    // One proposed name for two presses of Return shows that the second press asked for no file.
    EXPECT_EQ(open.panels->proposedNames, QStringList{"contact-sheet.jpg"});
    auto* alert = open.window->findChild<QMessageBox*>("contact-sheet-notice");
    EXPECT_FALSE(alert->text().isEmpty());
    QTest::mouseClick(alert->buttons().first(), Qt::LeftButton);
    // OK clears the model's notice, after which the window must still exist and the export button
    // must work again.
    ASSERT_TRUE(spinUntil([&] { return !open.model().notice(); }));
    EXPECT_TRUE(open.window);
    EXPECT_TRUE(exportButton->isEnabled());
}

TEST(ContactSheetWindow, EscapeAndASuccessfulExportCloseTheWindow)
{
    {
        OpenWindow open(2);
        QTest::keyClick(open.window, Qt::Key_Escape);
        // The window deletes itself on closing, so a null QPointer is the sign that it has gone.
        // The spin also gives a deferred deletion the chance to run.
        ASSERT_TRUE(spinUntil([&] { return open.window.isNull(); }));
    }
    {
        OpenWindow open(2);
        TempFolder folder;
        open.panels->saveAnswer = folder.file("sheet.jpg");
        open.waitForPreview(1);
        QTest::mouseClick(open.window->findChild<QPushButton*>("contact-sheet-export"), Qt::LeftButton);
        // The notice says where the sheet went and offers to show it; the window closes after.
        ASSERT_TRUE(spinUntil([&] { return open.window->findChild<QMessageBox*>("contact-sheet-notice"); }, 30000));
        auto* alert = open.window->findChild<QMessageBox*>("contact-sheet-notice");
        // The notice gives the file name without its folder.
        EXPECT_EQ(alert->text(), QString::fromUtf8("已导出到 sheet.jpg"));
        EXPECT_TRUE(QFile::exists(folder.file("sheet.jpg")));
        auto* reveal = alert->findChild<QPushButton*>("contact-sheet-notice-reveal");
        ASSERT_TRUE(reveal);
        QTest::mouseClick(reveal, Qt::LeftButton);
        // The panels go with the window: read them first.
        EXPECT_EQ(open.panels->revealed, (QList<QList<QString>>{{folder.file("sheet.jpg")}}));
        ASSERT_TRUE(spinUntil([&] { return open.window.isNull(); }, 30000));
    }
}

} // namespace

// A wheel passing over the pickers, fields and switches of the settings column scrolls it and
// changes nothing of the sheet.
TEST(ContactSheetWindow, TheWheelOverAnyControlScrollsTheSettingsAndChangesNothing)
{
    // Installed before the window opens, so the policy is in force while its controls are created.
    borealith::ui::ColumnWheelPolicy::install();
    OpenWindow open(37);
    open.waitForPreview(2);
    auto* column = open.window->findChild<QScrollArea*>("contact-sheet-settings");
    ASSERT_NE(column, nullptr);
    // The least size leaves the column the least room, so it has as much as possible to scroll.
    open.window->resize(open.window->minimumSize());
    QApplication::processEvents();
    ContactSheetConfiguration before = open.model().configuration();
    // The callback reports whether the configuration changed since its last call and then takes
    // the new state as the baseline. Without that reset, one control's change would be blamed on
    // each control tried after it.
    const QStringList faults = borealith::testing::controlsThatTookTheWheel(*column, [&] {
        const bool changed = !(open.model().configuration() == before);
        before = open.model().configuration();
        return changed;
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A font's sample stays inside the settings form at the window's least size, cut at its end
// where it is too long for it: "ILFORD HP5 PLU" once ran past the form's edge.
TEST(ContactSheetWindow, AFontsSampleStaysInsideTheForm)
{
    OpenWindow open(3);
    open.waitForPreview(1);
    open.window->resize(open.window->minimumSize());
    // Both texts are too long for the form at this size, so both samples have to be shortened.
    open.model().editConfiguration([](ContactSheetConfiguration& c) {
        c.showsEdgeText = true;
        c.edgeText = QStringLiteral("ILFORD HP5 PLUS 400 DELTA PROFESSIONAL");
        c.edgeFont = borealith::framemodel::TextFontFamily::appleSDGothic;
        c.title = QStringLiteral("Reykjavik Waterfront at Dawn");
        c.textFont = borealith::framemodel::TextFontFamily::hiraginoMaru;
    });
    QApplication::processEvents();
    auto* form = open.window->findChild<QScrollArea*>(QStringLiteral("contact-sheet-settings"));
    ASSERT_NE(form, nullptr);
    const QList<QLabel*> samples = form->findChildren<QLabel*>(QStringLiteral("font-sample"));
    ASSERT_EQ(samples.size(), 2);
    for (QLabel* sample : samples) {
        ASSERT_TRUE(sample->isVisible());
        // Layout may still be settling, so wait until the label is at least one text line high
        // before measuring it.
        ASSERT_TRUE(spinUntil([&] { return sample->height() >= sample->fontMetrics().height(); }));
        const QRect inForm(sample->mapTo(form->viewport(), QPoint()), sample->size());
        // QRect::right() is left + width - 1. A sample starting at 0 and filling a viewport 300
        // wide ends at 299, which is the limit here.
        EXPECT_LE(inForm.right(), form->viewport()->width() - 1) << sample->text().toStdString();
        const std::vector<borealith::testing::PaintedText> texts = borealith::testing::paintedTexts(sample);
        ASSERT_FALSE(texts.empty());
        for (const auto& text : texts) {
            // The sample has to be shortened with an ellipsis (U+2026) before painting. Text cut
            // off by the label's edge would also stay inside the form, but it would fail here.
            EXPECT_FALSE(text.isClipped()) << text.describe();
            EXPECT_TRUE(text.text.endsWith(QChar(0x2026))) << text.describe();
        }
    }
}
