// The one pop-up picker of every window, in the three ways the windows build it: a keyed row of
// the framing inspector hands it its items again on every update, the contact-sheet form binds
// tagged items once, and the settings pages bind values of their own type. Each shows the
// model's value (none for a value no item stands for) without writing it, reads to a screen
// reader as its row reads (its title as name, its choice as value), and the arrow keys step over
// dividers and group titles, writing only the user's choice.

#include "ui/accessibility/ComboBoxAccessibility.h"
#include "ui/controls/PopupPicker.h"

#include "platform/observation/Observable.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace borealith::ui {
namespace {

// Lets the pickers' observations catch up with a model change.
void settle()
{
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

// The model: an export size, with every write kept, so a test sees echoes as well as edits.
struct Model {
    platform::Observable<int> edge{4500};
    std::vector<int> writes;

    Binding<int> binding()
    {
        return {[this] { return edge.get(); },
                [this](int next) {
                    writes.push_back(next);
                    edge.set(next);
                }};
    }
};

const std::vector<ChoiceItem> kItems{choiceHeader(QStringLiteral("Small")), {QStringLiteral("3000 px"), 3000},
                                     choiceSeparator(), choiceHeader(QStringLiteral("Large")),
                                     {QStringLiteral("4500 px"), 4500}, {QStringLiteral("6000 px"), 6000}};

struct Use {
    const char* name;
    // Builds the picker over the model, as that window does; `refresh` shows the model again
    // as the window would after a change.
    std::function<void(PopupPicker&, Model&, Tokens&, std::function<void()>& refresh)> build;
};

const Use kUses[] = {
    {"aKeyedRowGivesItsItemsOnEveryUpdate",
     [](PopupPicker& picker, Model& model, Tokens&, std::function<void()>& refresh) {
         refresh = [&picker, &model] { picker.setOptions(kItems, model.binding()); };
         refresh();
     }},
    {"aFormBindsTaggedItemsOnce",
     [](PopupPicker& picker, Model& model, Tokens& tokens, std::function<void()>& refresh) {
         bindPopupPicker(&picker, kItems, model.binding(), tokens);
         refresh = settle;
     }},
    {"aSettingsPageBindsValuesOfItsType",
     [](PopupPicker& picker, Model& model, Tokens& tokens, std::function<void()>& refresh) {
         const std::vector<std::pair<qint64, QString>> options{
             {3000, QStringLiteral("3000 px")}, {4500, QStringLiteral("4500 px")}, {6000, QStringLiteral("6000 px")}};
         bindPopupPicker<qint64>(&picker, options,
                                 model.binding().map<qint64>([](int v) { return qint64(v); },
                                                             [](int, qint64 v) { return int(v); }),
                                 tokens);
         refresh = settle;
     }},
};

class PopupPickerUse : public ::testing::TestWithParam<Use> {
protected:
    void SetUp() override
    {
        ComboBoxAccessibility::install();
        picker->setAccessibleName(QStringLiteral("Long Edge"));
        GetParam().build(*picker, model, tokens, refresh);
    }

    QString accessible(QAccessible::Text kind) const
    {
        return QAccessible::queryAccessibleInterface(picker.get())->text(kind);
    }

    Model model;
    Tokens tokens;
    std::unique_ptr<PopupPicker> picker = std::make_unique<PopupPicker>();
    std::function<void()> refresh;
};

TEST_P(PopupPickerUse, ShowsTheModelsValueOrNoneWithoutWritingIt)
{
    EXPECT_EQ(picker->currentText(), QStringLiteral("4500 px"));
    model.edge.set(1234); // a value no item stands for
    refresh();
    EXPECT_EQ(picker->currentIndex(), -1);
    model.edge.set(6000);
    refresh();
    EXPECT_EQ(picker->currentText(), QStringLiteral("6000 px"));
    EXPECT_TRUE(model.writes.empty());
}

TEST_P(PopupPickerUse, ReadsItsTitleAsNameAndItsChoiceAsValue)
{
    EXPECT_EQ(accessible(QAccessible::Name), QStringLiteral("Long Edge"));
    EXPECT_EQ(accessible(QAccessible::Value), QStringLiteral("4500 px"));
}

TEST_P(PopupPickerUse, TheArrowKeysStepOverDividersAndTitlesAndWriteTheChoice)
{
    QTest::keyClick(picker.get(), Qt::Key_Down);
    EXPECT_EQ(model.writes, std::vector<int>{6000});
    refresh();
    EXPECT_EQ(accessible(QAccessible::Value), QStringLiteral("6000 px"));
    QTest::keyClick(picker.get(), Qt::Key_Up);
    QTest::keyClick(picker.get(), Qt::Key_Up);
    EXPECT_EQ(model.writes, (std::vector<int>{6000, 4500, 3000}));
    refresh();
    EXPECT_EQ(picker->currentText(), QStringLiteral("3000 px"));
}

INSTANTIATE_TEST_SUITE_P(EachWindow, PopupPickerUse, ::testing::ValuesIn(kUses),
                         [](const ::testing::TestParamInfo<Use>& info) { return std::string(info.param.name); });

// A keyed row hands the picker the same items on every update: they are kept, not built again,
// so an open list is not closed under the user.
TEST(PopupPicker, TheSameItemsAreKeptAndNewOnesReplaceThem)
{
    Model model;
    PopupPicker picker;
    picker.setOptions(kItems, model.binding());
    const QAbstractItemModel* items = picker.model();
    int resets = 0;
    QObject::connect(items, &QAbstractItemModel::rowsRemoved, [&resets] { ++resets; });
    picker.setOptions(kItems, model.binding());
    EXPECT_EQ(resets, 0);
    picker.setOptions({{QStringLiteral("4500 px"), 4500}}, model.binding());
    EXPECT_GT(resets, 0);
    EXPECT_EQ(picker.count(), 1);
    EXPECT_EQ(picker.selectedTag(), std::optional(4500));
}

} // namespace
} // namespace borealith::ui
