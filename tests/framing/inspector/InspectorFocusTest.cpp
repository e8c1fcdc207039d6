// The keyboard after a dialog or menu of the framing inspector closes: the window is active again
// and the control that opened it has the focus back, so the window's shortcuts work at once.

#include "../FramingFakes.h"

#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FramingInspector.h"
#include "framing/inspector/TemplateHeader.h"
#include "support/AnswerWhenShown.h"
#include "ui/ApplicationBehaviours.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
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

class InspectorFocusTest : public FramingTest {
protected:
    void SetUp() override { ui::installApplicationBehaviours(); }

    std::shared_ptr<FramingSession> session = makeSession();
    std::unique_ptr<FramingInspector> inspector = std::make_unique<FramingInspector>(session, hooks());

    // The window fills the "more" menu with its commands.
    static FramingInspector::Hooks hooks()
    {
        FramingInspector::Hooks hooks;
        hooks.fillCommandMenu = [](QMenu* menu, const QStringList&) {
            menu->addAction(QStringLiteral("拷贝设置"));
            menu->addAction(QStringLiteral("粘贴设置"));
        };
        return hooks;
    }
    QAction* undo = new QAction(inspector.get());
    int undone = 0;

    void open(FramePreset preset)
    {
        undo->setShortcut(QKeySequence::Undo);
        inspector->addAction(undo);
        QObject::connect(undo, &QAction::triggered, [this] { ++undone; });
        session->editConfiguration([preset](auto& c) { c.preset = preset; });
        session->setShowsAdvanced(true);
        inspector->resize(292, 700);
        inspector->show();
        inspector->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == inspector.get(); }, 2000));
        processEvents();
        inspector->refresh();
    }
    template <class W>
    W* find(const QString& name) const
    {
        return inspector->findChild<W*>(name);
    }
    void focus(QWidget* control)
    {
        inspector->scrollArea()->ensureWidgetVisible(control);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
    }
    // The window is active again with `control` focused, and its undo shortcut answers.
    void expectKeyboardBackOn(QWidget* control)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }, 2000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        EXPECT_EQ(QApplication::activeWindow(), inspector.get());
        const int before = undone;
        QTest::keyClick(inspector.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(undone, before + 1);
    }
};

TEST_F(InspectorFocusTest, ConfirmingOrCancellingTheResetGivesTheKeyboardBackToItsButton)
{
    open(FramePreset::info);
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        session->editConfiguration([](auto& c) { c.optionsByPreset[FramePreset::info].fontSize = 77; });
        inspector->refresh();
        auto* reset = find<QPushButton>("template-options-reset");
        ASSERT_NE(reset, nullptr);
        focus(reset);
        answerWhenShown<QMessageBox>([&] { QTest::keyClick(reset, Qt::Key_Space); },
                                     [confirm](QMessageBox* box) {
                                         for (QAbstractButton* button : box->buttons())
                                             if ((box->buttonRole(button) == QMessageBox::DestructiveRole) == confirm)
                                                 return button->click();
                                     });
        EXPECT_EQ(session->configuration().currentOptions().fontSize == 77, !confirm);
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
    for (QSlider* slider : inspector->findChildren<QSlider*>())
        if (!slider->actions().isEmpty()) position = slider;
    ASSERT_NE(position, nullptr) << "a slider with a reset item";
    const Case cases[] = {
        {"export", exportMenu, [&] { QTest::keyClick(exportMenu, Qt::Key_Space); }, QStringLiteral("屏幕 4K")},
        {"more", more, [&] { QTest::keyClick(more, Qt::Key_Space); }, QStringLiteral("拷贝设置")},
        {"reset", position,
         [&] {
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
                    menu->setActiveAction(action);
                    return QTest::keyClick(menu, Qt::Key_Return);
                }
            ADD_FAILURE() << "no item " << c.item.toStdString();
            menu->close();
        });
        expectKeyboardBackOn(c.opener);
    }
}

} // namespace
} // namespace borealith::framing::testing
