// The keyboard after a dialog, panel or menu of the framing inspector closes: the window is
// active again and the control that opened it has the focus back, so the window's shortcuts work
// at once.

#include "../FramingFakes.h"

#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FramingInspector.h"
#include "ui/controls/SliderRow.h"
#include "framing/inspector/TemplateHeader.h"
#include "framing/views/ExportSaveDialog.h"
#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"
#include "support/AnswerWhenShown.h"
#include "support/FocusRingProbe.h"
#include "ui/application/ApplicationBehaviours.h"
#include "ui/look/Colors.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace borealith::framing::testing {
namespace {

using framemodel::FramePreset;
using borealith::testing::answerWhenShown;
using inspector::FramingInspector;

// The app's save panel: the export's save dialog over the active window.
class DialogSavePanel final : public ExportSavePanel {
public:
    // The dialog is a temporary built for one call, with whatever window is active at that moment
    // as its parent. Here that is the inspector, so the inspector is the window that must become
    // active again once the dialog closes.
    std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                          const render::ExportTargetRules& rules) override
    {
        return ExportSaveDialog(QApplication::activeWindow(), l10n::AppLanguage::simplifiedChinese)
            .chooseSaveFile(filename, contentType, rules);
    }
};

// Fixture for the keyboard tests. Members are built in the order they are declared and destroyed
// in reverse: the save panel comes before the session that is given it, the session before the
// inspector, and the inspector before the action it owns. Keep that order when adding members.
class InspectorFocusTest : public FramingTest {
protected:
    // GoogleTest calls this after the fixture is constructed, so the inspector already exists when
    // the application's behaviours are installed, but it is not shown until open().
    void SetUp() override { ui::installApplicationBehaviours(); }

    DialogSavePanel dialogSavePanel;
    std::shared_ptr<FramingSession> session = FramingSession::create(
        {library, preferences, recipes},
        {renderer, {folderChooser, dialogSavePanel, sharePicker, revealer}, shareWriter, clock, writer}, {},
        photos[0].id);
    // hooks() runs here while the inspector pointer is still empty. That works because the lambdas
    // capture the fixture and read the pointer when they are called.
    std::unique_ptr<FramingInspector> inspector = std::make_unique<FramingInspector>(session, hooks());

    // The window fills the "more" menu with its commands, and opens the recipe and EXIF panels
    // as sheets over itself that go away when closed.
    FramingInspector::Hooks hooks()
    {
        FramingInspector::Hooks hooks;
        // The two commands have no handler, so choosing one does nothing but close the menu. The
        // menu test looks for the first by its text.
        hooks.fillCommandMenu = [](QMenu* menu, const QStringList&) {
            menu->addAction(QStringLiteral("拷贝设置"));
            menu->addAction(QStringLiteral("粘贴设置"));
        };
        // Modality has to be set before the panel is shown to take effect. open() returns at once,
        // unlike exec(), so the key press that opened the panel finishes while the sheet is still
        // up, and the panel deletes itself on closing.
        const auto sheet = [](QDialog* panel) {
            panel->setAttribute(Qt::WA_DeleteOnClose);
            panel->setWindowModality(Qt::WindowModal);
            panel->open();
        };
        hooks.showRecipes = [this, sheet] { sheet(new RecipePanel(session, inspector.get())); };
        hooks.showOverrides = [this, sheet] { sheet(new MetadataOverridePanel(session, inspector.get())); };
        return hooks;
    }
    // Owned by the inspector, which deletes it.
    QAction* undo = new QAction(inspector.get());
    int undone = 0;

    // Call this once in a test that uses expectKeyboardBackOn(): a second call connects the action
    // again, and one press of the shortcut would then count twice.
    void open(FramePreset preset)
    {
        undo->setShortcut(QKeySequence::Undo);
        // An action's shortcut answers by default while the window of its widget is active, which
        // is what makes it a probe for the window's activation.
        inspector->addAction(undo);
        QObject::connect(undo, &QAction::triggered, [this] { ++undone; });
        session->editConfiguration([preset](auto& c) { c.preset = preset; });
        session->setShowsAdvanced(true);
        inspector->resize(292, 700);
        inspector->show();
        inspector->activateWindow();
        // The window system grants activation some time after it is asked, so this waits up to two
        // seconds. Without an active window no control could take the focus.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == inspector.get(); }, 2000));
        processEvents();
        inspector->refresh();
    }
    template <class W>
    W* find(const QString& name) const
    {
        return inspector->findChild<W*>(name);
    }
    // Scrolls the control into view, then focuses it as the Tab key would. hasFocus() is true only
    // in the active window, so this also fails if an earlier round left the inspector inactive.
    void focus(QWidget* control)
    {
        inspector->scrollArea()->ensureWidgetVisible(control);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
    }
    // The window is active again with `control` focused, and its undo shortcut answers.
    void expectKeyboardBackOn(QWidget* control)
    {
        // Focus comes back through events after the dialog has closed, hence the wait. On failure
        // the message names the widget that holds the focus instead.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }, 2000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() +
                        (" " + QApplication::focusWidget()->objectName()).toStdString()
                                            : "nothing");
        EXPECT_EQ(QApplication::activeWindow(), inspector.get());
        // Compared with the count before the press, as the tests call this once per round: the
        // first round goes from 0 to 1, the next from 1 to 2.
        const int before = undone;
        QTest::keyClick(inspector.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(undone, before + 1);
    }
};

// Chips, wells, swatches, pickers and switches, whichever the template shows: each one the
// keyboard reaches draws the focus ring (Qt's own push buttons, boxes and fields draw their own).
TEST_F(InspectorFocusTest, EverySelfDrawnControlTheKeyboardReachesShowsTheFocusRing)
{
    // No one of these templates shows all the kinds: border brings the paper row and the quick
    // widths, filmEdge the backlight row.
    for (const FramePreset preset : {FramePreset::info, FramePreset::border, FramePreset::filmEdge}) {
        open(preset);
        int tried = 0;
        for (QAbstractButton* control : inspector->findChildren<QAbstractButton*>()) {
            if (!control->isVisibleTo(inspector.get()) || !(control->focusPolicy() & Qt::TabFocus)) continue;
            // qobject_cast also matches subclasses, so a control of the app's own that derives
            // from one of these four is skipped too.
            if (qobject_cast<QPushButton*>(control) || qobject_cast<QToolButton*>(control) ||
                qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
                continue;
            SCOPED_TRACE(std::string(control->metaObject()->className()) + " " + control->objectName().toStdString() +
                         " " + control->accessibleName().toStdString());
            inspector->scrollArea()->ensureWidgetVisible(control);
            // Half the minimum is enough: where the minimum is 200 pixels, 100 in the accent
            // colour pass.
            EXPECT_GE(borealith::testing::focusRingPixels(*control, ui::Colors::accent.resolvedFor(control)),
                      borealith::testing::minimumRingPixels(*control) / 2);
            ++tried;
        }
        // At least six controls must have been measured, or a template whose controls were all
        // skipped would pass unnoticed.
        EXPECT_GT(tried, 5) << "the template's self-drawn controls";
    }
}

TEST_F(InspectorFocusTest, ConfirmingOrCancellingTheResetGivesTheKeyboardBackToItsButton)
{
    open(FramePreset::info);
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        // 77 marks the options as edited. It is set again in each round because the confirmed
        // reset wipes it.
        session->editConfiguration([](auto& c) { c.optionsByPreset[FramePreset::info].fontSize = 77; });
        inspector->refresh();
        auto* reset = find<QPushButton>("template-options-reset");
        ASSERT_NE(reset, nullptr);
        focus(reset);
        answerWhenShown<QMessageBox>([&] { QTest::keyClick(reset, Qt::Key_Space); },
                                     [confirm](QMessageBox* box) {
                                         // Confirming clicks the first button with the destructive
                                         // role, cancelling the first one without it. The return
                                         // ends the loop as soon as one is clicked.
                                         for (QAbstractButton* button : box->buttons())
                                             if ((box->buttonRole(button) == QMessageBox::DestructiveRole) == confirm)
                                                 return button->click();
                                     });
        // Confirmed, the size is no longer 77 and both sides are false; cancelled, it is still 77
        // and both are true.
        EXPECT_EQ(session->configuration().currentOptions().fontSize == 77, !confirm);
        // Looked up again by name, since the rows may have been rebuilt and the earlier pointer
        // may be stale.
        expectKeyboardBackOn(find<QPushButton>("template-options-reset"));
    }
}

TEST_F(InspectorFocusTest, ClosingTheColorDialogGivesTheKeyboardBackToTheWell)
{
    open(FramePreset::border);
    QAbstractButton* well = nullptr; // the paper row's
    for (auto* button : inspector->findChildren<QAbstractButton*>())
        if (button->accessibleName() == "自定义背景") well = button;
    ASSERT_NE(well, nullptr);
    focus(well);
    answerWhenShown<QColorDialog>([&] { QTest::keyClick(well, Qt::Key_Space); },
                                  [](QColorDialog* dialog) { dialog->reject(); });
    expectKeyboardBackOn(well);
}

// The recipe panel, the EXIF panel and the export's save dialog, each opened from the keyboard
// and closed as done and as cancelled.
TEST_F(InspectorFocusTest, ClosingAPanelOrTheSaveDialogGivesTheKeyboardBackToItsOpener)
{
    open(FramePreset::info);
    const QString chosen = scratch.file(QStringLiteral("framed.jpeg"));
    // Makes the answer for a panel closed by its own button: it finds the button by object name
    // and presses it with the space bar, so the closing is done from the keyboard too.
    const auto done = [](const char* button) {
        return [button](QDialog* panel) {
            auto* done = panel->findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_NE(done, nullptr);
            QTest::keyClick(done, Qt::Key_Space);
        };
    };
    struct Case {
        const char* name;
        const char* opener;
        std::function<void(QDialog*)> accept;
    };
    const Case cases[] = {
        {"recipes", "open-recipes", done("recipe-done")},
        {"exif", "open-exif-overrides", done("exif-done")},
        {"export", "export-framed-photo",
         [&](QDialog* dialog) {
             auto* files = qobject_cast<QFileDialog*>(dialog);
             ASSERT_NE(files, nullptr);
             // The file has to be selected before the dialog is accepted, as accepting takes the
             // current selection.
             files->selectFile(chosen);
             dialog->accept();
         }},
    };
    for (const Case& c : cases) {
        for (const bool accept : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (accept ? " accepted" : " cancelled"));
            auto* opener = find<QAbstractButton>(QString::fromLatin1(c.opener));
            ASSERT_NE(opener, nullptr);
            focus(opener);
            answerWhenShown<QDialog>([&] { QTest::keyClick(opener, Qt::Key_Space); },
                                     [&](QDialog* dialog) {
                                         if (accept) return c.accept(dialog);
                                         QTest::keyClick(dialog, Qt::Key_Escape);
                                     });
            // An accepted save dialog starts an export, so the focus is checked once that has
            // ended. The other rounds pass through the same call.
            waitForExport(*session);
            expectKeyboardBackOn(find<QAbstractButton>(QString::fromLatin1(c.opener)));
        }
    }
    // The file can come only from the accepted export round; the cancelled one after it must leave
    // it in place.
    EXPECT_TRUE(QFile::exists(chosen));
}

// Each menu of the inspector, opened from the keyboard and left by choosing an item.
TEST_F(InspectorFocusTest, ChoosingInAMenuGivesTheKeyboardBackToItsOpener)
{
    open(FramePreset::darkroomTimestamp);
    struct Case {
        const char* name;
        QWidget* opener;
        std::function<void()> open;
        QString item;
    };
    QToolButton* exportMenu = inspector->exportSection()->menuButton();
    QToolButton* more = inspector->header()->moreButton();
    QSlider* position = nullptr;
    // If several rows have a reset menu, the last one found is used.
    for (auto* row : inspector->findChildren<ui::SliderRow*>())
        if (row->resetMenu()) position = row->slider();
    ASSERT_NE(position, nullptr) << "a slider with a reset item";
    const Case cases[] = {
        {"export", exportMenu, [&] { QTest::keyClick(exportMenu, Qt::Key_Space); }, QStringLiteral("屏幕 4K")},
        {"more", more, [&] { QTest::keyClick(more, Qt::Key_Space); }, QStringLiteral("拷贝设置")},
        {"reset", position,
         [&] {
             // Sends the event the menu key would cause, marked as coming from the keyboard.
             // sendEvent() delivers it before returning, so it can live on the stack.
             QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, position->rect().center(),
                                       position->mapToGlobal(position->rect().center()));
             QApplication::sendEvent(position, &menuKey);
         },
         QStringLiteral("重置")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(c.opener);
        answerWhenShown<QMenu>(c.open, [&](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == c.item) {
                    // Return triggers the highlighted item, so the item is made active first.
                    menu->setActiveAction(action);
                    return QTest::keyClick(menu, Qt::Key_Return);
                }
            // Reached when no item has the text. The menu is closed so that it does not stay open
            // over the rounds that follow.
            ADD_FAILURE() << "no item " << c.item.toStdString();
            menu->close();
        });
        expectKeyboardBackOn(c.opener);
    }
}

} // namespace
} // namespace borealith::framing::testing
