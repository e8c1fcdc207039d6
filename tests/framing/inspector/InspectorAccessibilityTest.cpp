// What a screen reader finds in the framing inspector: its menus inside the window's tree while
// they are open, sections and rows in the order they stand on screen, and the chosen variant and
// swatches told by their state rather than by a word in their description.

#include "../FramingFakes.h"

#include "framemodel/RawValue.h"
#include "framing/inspector/ChoiceControls.h"
#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FramingInspector.h"
#include "framing/inspector/InspectorStack.h"
#include "ui/controls/SliderRow.h"
#include "framing/inspector/TemplateHeader.h"
#include "support/AnswerWhenShown.h"
#include "ui/application/ApplicationBehaviours.h"
#include "ui/controls/SegmentedPicker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace borealith::framing::testing {
namespace {

using framemodel::FramePreset;
using inspector::FramingInspector;

// The interfaces below `root`, depth first, in the order a screen reader walks them.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0)
{
    if (!root || depth > 60) return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), visit, depth + 1);
}

// The names of the items of the menu held by `menu`'s interface, as found walking from `window`.
QStringList itemsFoundFrom(QWidget* window, QMenu* menu)
{
    QStringList items;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* found) {
        if (found->object() != menu) return;
        EXPECT_EQ(found->role(), QAccessible::PopupMenu);
        for (int i = 0; i < found->childCount(); ++i) items.append(found->child(i)->text(QAccessible::Name));
    });
    return items;
}

// The visible widgets among the accessible children of `container`, in the tree's order.
QList<QWidget*> accessibleOrder(QWidget* container)
{
    QList<QWidget*> order;
    QAccessibleInterface* column = QAccessible::queryAccessibleInterface(container);
    for (int i = 0; i < column->childCount(); ++i) {
        QObject* object = column->child(i)->object();
        if (object && object->isWidgetType() && static_cast<QWidget*>(object)->isVisible())
            order.append(static_cast<QWidget*>(object));
    }
    return order;
}

QList<QWidget*> byPlaceOnScreen(QList<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return widgets;
}

class InspectorAccessibilityTest : public FramingTest {
protected:
    // Before the fixture builds its inspector: an interface Qt made for a control is kept.
    static void SetUpTestSuite() { ui::installApplicationBehaviours(); }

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

    void show(FramePreset preset)
    {
        session->editConfiguration([preset](auto& c) { c.preset = preset; });
        processEvents();
        inspector->refresh();
        processEvents();
    }
    void open()
    {
        inspector->resize(292, 700);
        inspector->show();
        inspector->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == inspector.get(); }, 2000));
    }
    // Runs `look` while the popup menu that `pop` opens is up, then closes it.
    void whileMenuIsOpen(const std::function<void()>& pop, const std::function<void(QMenu*)>& look)
    {
        borealith::testing::answerWhenShown<QMenu>(pop, [&](QMenu* menu) {
            look(menu);
            menu->close();
        });
    }
    QAccessible::State stateOf(QWidget* widget) const { return QAccessible::queryAccessibleInterface(widget)->state(); }
    QString descriptionOf(QWidget* widget) const
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }
};

TEST_F(InspectorAccessibilityTest, OpenMenusAreInTheWindowsTree)
{
    open();
    show(FramePreset::darkroomTimestamp);
    QToolButton* exportMenu = inspector->exportSection()->menuButton();
    QToolButton* more = inspector->header()->moreButton();
    QSlider* position = nullptr;
    for (auto* row : inspector->findChildren<ui::SliderRow*>())
        if (row->resetMenu()) position = row->slider();
    ASSERT_NE(position, nullptr);

    whileMenuIsOpen([&] { QTest::mouseClick(exportMenu, Qt::LeftButton); },
                    [&](QMenu* menu) {
                        const QStringList items = itemsFoundFrom(inspector.get(), menu);
                        EXPECT_TRUE(items.contains("屏幕 4K")) << items.join('|').toStdString();
                        EXPECT_TRUE(items.contains("格式")) << items.join('|').toStdString();
                        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), "导出去向");
                    });
    whileMenuIsOpen([&] { QTest::mouseClick(more, Qt::LeftButton); },
                    [&](QMenu* menu) {
                        EXPECT_EQ(itemsFoundFrom(inspector.get(), menu), QStringList({"拷贝设置", "粘贴设置"}));
                    });
    // Every time it opens, not only the first.
    for (int opening = 0; opening < 3; ++opening)
        whileMenuIsOpen(
            [&] {
                QContextMenuEvent click(QContextMenuEvent::Mouse, position->rect().center(),
                                        position->mapToGlobal(position->rect().center()));
                QApplication::sendEvent(position, &click);
            },
            [&](QMenu* menu) { EXPECT_EQ(itemsFoundFrom(inspector.get(), menu), QStringList({"重置"})) << opening; });
    // Closed, they leave the tree.
    EXPECT_TRUE(itemsFoundFrom(inspector.get(), inspector->exportSection()->menu()).isEmpty());
}

// Going from template to template reuses sections and rows in new places: the tree follows.
TEST_F(InspectorAccessibilityTest, SectionsAndRowsAreReadInTheirOrderOnScreen)
{
    open();
    for (const bool advanced : {false, true}) {
        session->setShowsAdvanced(advanced);
        for (const FramePreset preset : framemodel::allCasesOf<FramePreset>()) {
            show(preset);
            SCOPED_TRACE(framemodel::rawValueOf(preset).toStdString() + (advanced ? " advanced" : ""));
            const auto sections = inspector->stack()->sections();
            ASSERT_FALSE(sections.empty());
            const QList<QWidget*> shown = accessibleOrder(sections.front()->parentWidget());
            EXPECT_EQ(shown, byPlaceOnScreen(shown));
            EXPECT_EQ(shown.size(), qsizetype(sections.size()));
            for (inspector::InspectorSection* section : sections) {
                const QList<QWidget*> rows = accessibleOrder(section->rows());
                EXPECT_EQ(rows, byPlaceOnScreen(rows)) << section->objectName().toStdString();
            }
            // Tab goes the same way: the sections its stops fall in never go back up.
            QStringList stops;
            QWidget* column = inspector->scrollArea()->widget();
            for (QWidget* next = column->nextInFocusChain(); next != column; next = next->nextInFocusChain()) {
                if (!column->isAncestorOf(next) || !next->isVisible() || !(next->focusPolicy() & Qt::TabFocus)) continue;
                for (size_t i = 0; i < sections.size(); ++i)
                    if (sections[i]->isAncestorOf(next)) stops.append(QString::number(i));
            }
            QStringList sorted = stops;
            std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            EXPECT_EQ(stops.join(' ').toStdString(), sorted.join(' ').toStdString());
        }
    }
}

TEST_F(InspectorAccessibilityTest, TheChosenVariantAndSwatchesAreCheckedNotDescribed)
{
    open();
    show(FramePreset::filmGlow);
    const auto segments = inspector->header()->variantPicker()->findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_FALSE(stateOf(segments[0]).checked);
    EXPECT_TRUE(stateOf(segments[1]).checked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(segments[1])->role(), QAccessible::RadioButton);
    QTest::mouseClick(segments[0], Qt::LeftButton);
    processEvents();
    inspector->refresh();
    EXPECT_TRUE(stateOf(segments[0]).checked);
    EXPECT_FALSE(stateOf(segments[1]).checked);
    for (QAbstractButton* segment : segments) EXPECT_EQ(descriptionOf(segment), "");

    // The paper swatches of the picture section keep their names as tooltips.
    show(FramePreset::border);
    QList<QAbstractButton*> paper;
    for (auto* button : inspector->findChildren<QAbstractButton*>())
        if (button->objectName().startsWith("paper-")) paper.append(button);
    ASSERT_GE(paper.size(), 2);
    session->setBackgroundColorHex(paper[1]->objectName().mid(6));
    inspector->refresh();
    for (QAbstractButton* swatch : paper) {
        EXPECT_EQ(stateOf(swatch).checked, swatch == paper[1]) << swatch->objectName().toStdString();
        EXPECT_EQ(descriptionOf(swatch), swatch->toolTip());
    }
    session->setBackgroundColorHex("#123456"); // a colour of its own: no swatch chosen
    inspector->refresh();
    for (QAbstractButton* swatch : paper) EXPECT_FALSE(stateOf(swatch).checked) << swatch->objectName().toStdString();

    // The four swatches of a colour row of the style editor (the glow's).
    show(FramePreset::filmGlow);
    auto* white = inspector->findChild<QAbstractButton*>("#FFFFFF");
    ASSERT_NE(white, nullptr);
    QTest::mouseClick(white, Qt::LeftButton);
    processEvents();
    inspector->refresh();
    const auto row = white->parentWidget()->findChildren<QAbstractButton*>();
    for (QAbstractButton* swatch : row) {
        if (!swatch->objectName().startsWith('#')) continue;
        EXPECT_EQ(stateOf(swatch).checked, swatch == white) << swatch->objectName().toStdString();
        EXPECT_FALSE(descriptionOf(swatch).contains("选择")) << descriptionOf(swatch).toStdString();
    }
}

// A screen reader's toggle on a chip, a segment, a swatch or the advanced row does what a click
// does. Qt's own toggle only flipped the checked look: the session kept its value.
TEST_F(InspectorAccessibilityTest, ToggledFromTheTreeEachChoiceIsWritten)
{
    open();
    session->setShowsAdvanced(false);
    struct Case {
        const char* name;
        FramePreset preset;
        std::function<QAbstractButton*()> find;
    };
    const auto named = [this](const char* name) { return inspector->findChild<QAbstractButton*>(name); };
    const auto paper = [this]() -> QAbstractButton* {
        for (auto* button : inspector->findChildren<QAbstractButton*>())
            if (button->objectName().startsWith("paper-") && !button->isChecked()) return button;
        return nullptr;
    };
    const Case cases[] = {
        {"a metadata chip", FramePreset::info, [&] { return named("metadata-toggle-lens"); }},
        {"the advanced row", FramePreset::info, [&] { return named("framing-advanced-toggle"); }},
        {"a variant segment", FramePreset::filmGlow,
         [this] { return inspector->header()->variantPicker()->findChildren<QAbstractButton*>().value(0); }},
        {"a paper swatch", FramePreset::border, paper},
        {"a colour swatch", FramePreset::filmGlow, [&] { return named("#FFFFFF"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.preset);
        QAbstractButton* button = c.find();
        ASSERT_NE(button, nullptr);
        const auto configuration = session->configuration();
        const bool advanced = session->showsAdvanced();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(read->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        processEvents();
        inspector->refresh();
        EXPECT_TRUE(!(session->configuration() == configuration) || session->showsAdvanced() != advanced);
        EXPECT_EQ(read->text(QAccessible::Description), button->toolTip()) << "the state, not a word, tells it";
    }
}

} // namespace
} // namespace borealith::framing::testing
