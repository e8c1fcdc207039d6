// The content tab: the layer list, the selected layer's editor and the resets, each edit one
// write of the whole cover into the current template only.
#include "magazine/inspector/MagazineContentTab.h"

#include "MagazineInspectorHost.h"
#include "magazine/inspector/MagazineInspectorView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::MagazineConfiguration;
using framemodel::MagazineTemplate;
using framemodel::MagazineTextRole;

class MagazineContentTabTest : public ::testing::Test {
protected:
    // The cover is set before the view exists, so the tab opens on the daily-life defaults. The
    // cast gives null if the view opens on another tab, which the first test asserts against.
    MagazineContentTabTest()
    {
        MagazineConfiguration cover(MagazineTemplate::dailyLife);
        cover.layersByTemplate.erase(MagazineTemplate::dailyLife); // no entry yet: the defaults show
        host.cover.set(cover);
        view = std::make_unique<MagazineInspectorView>(host.source());
        tab = dynamic_cast<MagazineContentTab*>(view->tab());
    }

    // A copy: the layers are a temporary list.
    framemodel::MagazineTextLayer layer(MagazineTextRole role) const
    {
        for (const auto& each : host.cover.peek().currentLayers())
            if (each.role == role) return each;
        // A role that is missing fails the test here rather than handing back a made-up layer.
        throw std::logic_error("no such role");
    }

    // Declared before the view so that it is destroyed after it: the source given to the view
    // holds functions that point back into this host.
    testing::MagazineInspectorHost host;
    std::unique_ptr<MagazineInspectorView> view;
    MagazineContentTab* tab = nullptr;
};

TEST_F(MagazineContentTabTest, SevenRowsSelectTheirRoleAndTheSelectedOneIsWrittenAgain)
{
    ASSERT_NE(tab, nullptr);
    const QString names[] = {QStringLiteral("刊名"),   QStringLiteral("眉题"), QStringLiteral("主标题"),
                             QStringLiteral("副标题"), QStringLiteral("期号"), QStringLiteral("说明"),
                             QStringLiteral("圆标")};
    // Walks the names in step with the roles, so the order of the roles is checked along with the
    // labels. The labels are Chinese because the host starts in that language.
    int index = 0;
    for (MagazineTextRole role : framemodel::allCasesOf<MagazineTextRole>())
        EXPECT_EQ(tab->layerRow(role)->accessibleName(), names[index++]);
    EXPECT_TRUE(tab->layerRow(MagazineTextRole::title)->isChecked());
    EXPECT_EQ(tab->textEditor()->toPlainText(), layer(MagazineTextRole::title).text);

    tab->layerRow(MagazineTextRole::issue)->click();
    // The click writes the cover at once, but the rows and the editor follow through the event
    // loop, so they are read only after this.
    testing::settle();
    EXPECT_EQ(host.cover.peek().selectedRole, MagazineTextRole::issue);
    EXPECT_TRUE(tab->layerRow(MagazineTextRole::issue)->isChecked());
    EXPECT_FALSE(tab->layerRow(MagazineTextRole::title)->isChecked());
    EXPECT_EQ(tab->textEditor()->toPlainText(), layer(MagazineTextRole::issue).text);
    // Choosing the role that is already selected is not filtered out: it makes the second write
    // and the second report. No settling is needed to count them.
    tab->layerRow(MagazineTextRole::issue)->click();
    EXPECT_EQ(host.writes.size(), 2u);
    // The host hears of every choice, the repeated one too, after the cover has it.
    EXPECT_EQ(host.chosenLayers, (std::vector{MagazineTextRole::issue, MagazineTextRole::issue}));
}

TEST_F(MagazineContentTabTest, TypingChangesTheSelectedLayerOfThisTemplateOnly)
{
    // Kept from before the typing, to compare the other templates with.
    const MagazineConfiguration before = host.cover.peek();
    tab->textEditor()->setFocus();
    QTest::keyClicks(tab->textEditor(), QStringLiteral("ab"));
    ASSERT_EQ(host.writes.size(), 2u); // one write per keystroke
    const MagazineConfiguration& after = host.cover.peek();
    EXPECT_EQ(layer(MagazineTextRole::title).text, tab->textEditor()->toPlainText());
    EXPECT_TRUE(layer(MagazineTextRole::title).text.endsWith(QStringLiteral("ab")));
    ASSERT_EQ(after.layersByTemplate.count(MagazineTemplate::dailyLife), 1u); // the first edit stored all seven
    EXPECT_EQ(after.layersByTemplate.at(MagazineTemplate::dailyLife).size(), 7u);
    // The earlier cover has no daily-life entry, so this loop visits only templates that the
    // typing must leave alone.
    for (const auto& [templ, layers] : before.layersByTemplate) EXPECT_EQ(after.layersByTemplate.at(templ), layers);

    testing::settle(); // the host's change comes back: the text and the cursor stay as typed
    // The returning change must not be taken for typing, or refreshing the editor would cause a
    // third write.
    EXPECT_EQ(host.writes.size(), 2u);
    EXPECT_TRUE(tab->textEditor()->toPlainText().endsWith(QStringLiteral("ab")));

    MagazineConfiguration other = host.cover.peek(); // another template shows its own texts
    other.templ = MagazineTemplate::noirEssay;
    host.cover.set(other);
    testing::settle();
    // The selected role carries over to the other template, so the editor shows that template's
    // title, entry 2 of its defaults.
    EXPECT_EQ(tab->textEditor()->toPlainText(),
              MagazineConfiguration::defaultLayers(MagazineTemplate::noirEssay)[2].text);
}

TEST_F(MagazineContentTabTest, DeleteHidesTheLayerAndTheToggleShowsItAgain)
{
    EXPECT_FALSE(tab->showsHiddenMark(MagazineTextRole::title));
    tab->deleteButton()->click();
    testing::settle();
    EXPECT_TRUE(layer(MagazineTextRole::title).isHidden);
    // The selection stays on the hidden layer, which is what lets the toggle below bring the same
    // layer back.
    EXPECT_EQ(host.cover.peek().selectedRole, MagazineTextRole::title);
    EXPECT_TRUE(tab->showsHiddenMark(MagazineTextRole::title));
    EXPECT_FALSE(tab->visibilityToggle()->isChecked());
    // A layer that is already hidden has nothing left to delete.
    EXPECT_FALSE(tab->deleteButton()->isEnabled());

    tab->visibilityToggle()->click();
    testing::settle();
    EXPECT_FALSE(layer(MagazineTextRole::title).isHidden);
    EXPECT_FALSE(tab->showsHiddenMark(MagazineTextRole::title));
    EXPECT_TRUE(tab->deleteButton()->isEnabled());
}

TEST_F(MagazineContentTabTest, ResetButtonsAreEnabledOnlyWhileThereIsSomethingToReset)
{
    EXPECT_FALSE(tab->resetLayerButton()->isEnabled());
    EXPECT_FALSE(tab->resetAllButton()->isEnabled()); // no entry yet counts as the defaults

    // Hiding the title makes it differ from its default, and that enables both resets. The edit
    // also stores an entry for the template.
    tab->visibilityToggle()->click();
    testing::settle();
    EXPECT_TRUE(tab->resetLayerButton()->isEnabled());
    EXPECT_TRUE(tab->resetAllButton()->isEnabled());
    tab->resetLayerButton()->click();
    testing::settle();
    EXPECT_FALSE(layer(MagazineTextRole::title).isHidden);
    // The entry stored by the edit is still not a difference: the button compares the layer with
    // its default.
    EXPECT_FALSE(tab->resetLayerButton()->isEnabled());

    // These three clicks share one settle, so delete has to act on the role just written to the
    // cover, not on the one the tab last drew. The badge ends up hidden and the masthead selected.
    tab->layerRow(MagazineTextRole::badge)->click();
    tab->deleteButton()->click();
    tab->layerRow(MagazineTextRole::masthead)->click();
    testing::settle();
    EXPECT_FALSE(tab->resetLayerButton()->isEnabled()); // the masthead itself is untouched
    EXPECT_TRUE(tab->showsHiddenMark(MagazineTextRole::badge));
    tab->resetAllButton()->click();
    testing::settle();
    EXPECT_FALSE(tab->showsHiddenMark(MagazineTextRole::badge));
    EXPECT_FALSE(tab->resetAllButton()->isEnabled());
    // Resetting all layers restores their contents but leaves the selection where it was.
    EXPECT_EQ(host.cover.peek().selectedRole, MagazineTextRole::masthead);
}

} // namespace
} // namespace borealith::magazine
