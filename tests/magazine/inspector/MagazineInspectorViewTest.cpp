// The magazine inspector as its host uses it: the header's template reset, the tab switcher, the
// focus requests of the stage, the language it follows, and a name on every control.
#include "magazine/inspector/MagazineInspectorView.h"

#include "MagazineInspectorHost.h"
#include "magazine/inspector/MagazineContentTab.h"
#include "magazine/inspector/MagazineInspectorTab.h"
#include "support/ColumnWheel.h"
#include "support/FontsInUse.h"
#include "support/PendingPaints.h"
#include "ui/application/ColumnWheelPolicy.h"
#include "ui/controls/SegmentedPicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::MagazineConfiguration;
using framemodel::MagazineOutputRatio;
using framemodel::MagazineTemplate;
using framemodel::MagazineTextRole;
using Section = MagazineInspectorView::Section;
using Filling = MagazineInspectorView::Filling;

// The controls Tab visits from `window`, in order, by name.
std::string tabOrder(QWidget& window)
{
    QStringList names;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus) names << widget->accessibleName();
    return names.join(QStringLiteral(" | ")).toStdString();
}

class MagazineInspectorViewTest : public ::testing::Test {
protected:
    testing::MagazineInspectorHost host;
};

TEST_F(MagazineInspectorViewTest, TheTemplateResetWritesTheTemplatesDefaultsOnceAndKeepsTheRest)
{
    MagazineConfiguration cover(MagazineTemplate::moderne, MagazineOutputRatio::a4);
    cover.selectedRole = MagazineTextRole::badge;
    cover.photoScale = 2.5;
    cover.removeLayer(MagazineTextRole::badge);
    cover.layersByTemplate[MagazineTemplate::wander][1].text = QStringLiteral("别的模板");
    host.cover.set(cover);
    MagazineInspectorView view(host.source());

    EXPECT_TRUE(view.templateResetButton()->isEnabled());
    EXPECT_EQ(view.templateResetButton()->accessibleName(), QStringLiteral("恢复此模板默认值"));
    view.templateResetButton()->click();
    ASSERT_EQ(host.writes.size(), 1u);
    const MagazineConfiguration& written = host.writes.back();
    EXPECT_EQ(written.selectedRole, MagazineTextRole::title);
    EXPECT_EQ(written.photoScale, std::nullopt);
    EXPECT_EQ(written.outputRatio, MagazineOutputRatio::a4);
    EXPECT_EQ(written.layersByTemplate.at(MagazineTemplate::moderne),
              MagazineConfiguration::defaultLayers(MagazineTemplate::moderne));
    EXPECT_EQ(written.layersByTemplate.at(MagazineTemplate::wander)[1].text, QStringLiteral("别的模板"));

    view.templateResetButton()->click(); // already the defaults: written again, equal
    ASSERT_EQ(host.writes.size(), 2u);
    EXPECT_EQ(host.writes[1], host.writes[0]);
}

TEST_F(MagazineInspectorViewTest, ASwitchOfTheFocusCounterShowsTheContentTabWithTheTextFocused)
{
    host.focusRequest.set(7); // the value found at the start asks for nothing
    MagazineInspectorView view(host.source());
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_EQ(view.section(), Section::content);

    view.switcher()->segment(int(Section::photo))->click();
    EXPECT_EQ(view.section(), Section::photo);
    host.focusRequest.set(7); // the same value again
    testing::settle();
    EXPECT_EQ(view.section(), Section::photo);

    for (int request : {6, 9}) { // down or up, each change counts
        view.setSection(Section::style);
        host.focusRequest.set(request);
        testing::settle();
        ASSERT_EQ(view.section(), Section::content) << request;
        auto* content = dynamic_cast<MagazineContentTab*>(view.tab());
        ASSERT_NE(content, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return content->textEditor()->hasFocus(); }, 1000)) << request;
        EXPECT_EQ(view.switcher()->selection(), int(Section::content));
    }
    EXPECT_TRUE(host.writes.empty());
}

// Made over turns, the inspector shows its header first and its tab after that, and then looks,
// reads and tabs as one made at once: the same pixels on screen, the same names in the same order.
TEST_F(MagazineInspectorViewTest, MadeOverTurnsItEndsAsOneMadeAtOnce)
{
    MagazineConfiguration cover(MagazineTemplate::moderne, MagazineOutputRatio::a4);
    cover.selectedRole = MagazineTextRole::badge;
    cover.removeLayer(MagazineTextRole::issue);
    host.cover.set(cover);
    for (l10n::AppLanguage language : {l10n::AppLanguage::simplifiedChinese, l10n::AppLanguage::english}) {
        host.language.set(language);
        testing::settle();
        struct Shown {
            std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
            MagazineInspectorView* view = nullptr;
        };
        const auto show = [this](Filling filling) {
            Shown shown;
            shown.window->resize(292, 900);
            auto* layout = new QVBoxLayout(shown.window.get());
            const auto button = [&](const QString& name) {
                auto* made = new QPushButton(name, shown.window.get());
                made->setAccessibleName(name);
                layout->addWidget(made);
            };
            button(QStringLiteral("before")); // Tab comes into the inspector and goes on out of it
            shown.view = new MagazineInspectorView(host.source(), filling, shown.window.get());
            layout->addWidget(shown.view);
            button(QStringLiteral("after"));
            shown.window->show();
            return shown;
        };
        const Shown atOnce = show(Filling::atOnce);
        const Shown overTurns = show(Filling::overTurns);
        MagazineInspectorView* filling = overTurns.view;
        EXPECT_EQ(filling->tab(), nullptr);
        EXPECT_EQ(filling->roleLine()->text(), atOnce.view->roleLine()->text());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overTurns.window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return filling->tab() != nullptr; }, 1000));
        testing::deliverPendingPaints();
        QWidget& window = *overTurns.window;
        const QImage onScreen = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
        const QImage expected = atOnce.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(onScreen.convertToFormat(QImage::Format_RGB32) == expected) << int(language);
        EXPECT_TRUE(window.grab().toImage().convertToFormat(QImage::Format_RGB32) == expected) << int(language);
        EXPECT_EQ(tabOrder(window), tabOrder(*atOnce.window)) << int(language);
    }
    EXPECT_TRUE(host.writes.empty());
}

// What happens before the tab has come is not lost: a change of the cover shows in it, and a tab
// asked for is made at once and stays.
TEST_F(MagazineInspectorViewTest, BeforeItsTabComesNothingAskedOfTheInspectorIsLost)
{
    {
        MagazineInspectorView view(host.source(), Filling::overTurns);
        MagazineConfiguration cover = host.cover.peek();
        cover.selectedRole = MagazineTextRole::issue;
        host.cover.set(cover);
        EXPECT_EQ(view.tab(), nullptr);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.tab() != nullptr; }, 1000));
        testing::settle();
        auto* content = dynamic_cast<MagazineContentTab*>(view.tab());
        ASSERT_NE(content, nullptr);
        EXPECT_TRUE(content->layerRow(MagazineTextRole::issue)->isChecked());
        EXPECT_EQ(content->textEditor()->toPlainText(), host.cover.peek().selectedLayer()->text);
    }
    {
        MagazineInspectorView view(host.source(), Filling::overTurns);
        view.setSection(Section::style);
        MagazineInspectorTab* style = view.tab();
        ASSERT_NE(style, nullptr);
        testing::settle();
        EXPECT_EQ(view.tab(), style);
        EXPECT_EQ(view.switcher()->selection(), int(Section::style));
    }
    EXPECT_TRUE(host.writes.empty());
}

// The role's name follows the interface language like the rest of the line: "Edit 刊名" in an
// English window read as a text left untranslated.
TEST_F(MagazineInspectorViewTest, TheHeaderNamesTheRoleInTheInterfaceLanguage)
{
    MagazineInspectorView view(host.source());
    EXPECT_EQ(view.roleLine()->text(), QStringLiteral("主标题 · TEXT"));
    EXPECT_EQ(view.switcher()->segment(int(Section::style))->text(), QStringLiteral("样式"));

    host.language.set(l10n::AppLanguage::english);
    testing::settle();
    EXPECT_EQ(view.switcher()->segment(int(Section::style))->text(), QStringLiteral("Style"));
    EXPECT_EQ(view.roleLine()->text(), QStringLiteral("Title · TEXT"));

    MagazineConfiguration cover = host.cover.peek();
    cover.selectedRole = MagazineTextRole::issue;
    host.cover.set(cover);
    testing::settle();
    EXPECT_EQ(view.roleLine()->text(), QStringLiteral("Issue · TEXT"));
    view.setSection(MagazineInspectorView::Section::content);
    testing::settle();
    QStringList headers;
    for (const QLabel* label : view.findChildren<QLabel*>()) headers << label->text();
    EXPECT_TRUE(headers.contains(QStringLiteral("Edit Issue"))) << headers.join(" | ").toStdString();
}

TEST_F(MagazineInspectorViewTest, EveryControlOfEveryTabHasAName)
{
    MagazineInspectorView view(host.source());
    for (Section section : {Section::content, Section::style, Section::photo, Section::output}) {
        view.setSection(section);
        std::vector<QWidget*> controls;
        for (auto* button : view.findChildren<QAbstractButton*>()) controls.push_back(button);
        for (auto* slider : view.findChildren<QSlider*>()) controls.push_back(slider);
        for (auto* editor : view.findChildren<QPlainTextEdit*>()) controls.push_back(editor);
        ASSERT_FALSE(controls.empty());
        for (QWidget* control : controls)
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << int(section) << " " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
    }
    EXPECT_TRUE(host.writes.empty()); // showing the tabs wrote nothing
}

// The inspector pane is at least 292 wide; the framing inspector's column gives it that less 14
// on each side and a scroll bar. Every tab fits there without cutting anything off.
TEST_F(MagazineInspectorViewTest, EveryTabFitsTheNarrowestInspectorColumn)
{
    MagazineInspectorView view(host.source());
    const int column = 292 - 2 * 14 - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (Section section : {Section::content, Section::style, Section::photo, Section::output}) {
        view.setSection(section);
        EXPECT_LE(view.minimumSizeHint().width(), column) << int(section);
    }
}

// In the framing inspector's scrolling column, a wheel passing over any control of any tab
// scrolls the column and writes nothing.
TEST_F(MagazineInspectorViewTest, TheWheelOverAnyControlScrollsTheColumnAndWritesNothing)
{
    ui::ColumnWheelPolicy::install();
    QScrollArea column;
    column.setWidgetResizable(true);
    auto* view = new MagazineInspectorView(host.source());
    column.setWidget(view);
    column.show();
    for (Section section : {Section::content, Section::style, Section::photo, Section::output}) {
        view->setSection(section);
        column.resize(292, view->sizeHint().height() / 2); // every tab scrolls
        testing::settle();
        const QStringList faults = borealith::testing::controlsThatTookTheWheel(column, [this] {
            const bool wrote = !host.writes.empty();
            host.writes.clear();
            return wrote;
        });
        EXPECT_TRUE(faults.isEmpty()) << int(section) << ":\n" << faults.join('\n').toStdString();
    }
}

// Every font of every tab is one the window loads ahead (FontWarmUp).
TEST_F(MagazineInspectorViewTest, TheFontsListedForTheWarmUpAreAllItsTabsUse)
{
    MagazineInspectorView view(host.source());
    for (Section section : {Section::content, Section::style, Section::photo, Section::output}) {
        view.setSection(section);
        testing::settle();
        EXPECT_EQ(testing::fontsMissingFrom(view, MagazineInspectorView::fonts()).join("; ").toStdString(), "")
            << int(section);
    }
}

} // namespace
} // namespace borealith::magazine
