// The budget of new widgets a reconcile of the inspector column makes.

#include "framing/inspector/CreationBudget.h"
#include "framing/inspector/KeyedColumn.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace borealith::framing::inspector {
namespace {

using namespace std::chrono_literals;

// Takes the budget by value, so asking uses up a copy and the caller's budget stays as it was.
std::vector<bool> answers(CreationBudget budget, int asks)
{
    std::vector<bool> granted;
    for (int i = 0; i < asks; ++i) granted.push_back(budget.allows());
    return granted;
}

TEST(CreationBudget, GrantsAtLeastOneThenRefusesEverythingOnceSpent)
{
    // A budget of zero, counted or timed, still grants the first request, so a reconcile can
    // always make progress. The hour cannot run out during the test.
    const std::vector<std::pair<CreationBudget, std::vector<bool>>> cases{
        {CreationBudget::counted(2), {true, true, false, false}},
        {CreationBudget::counted(0), {true, false, false, false}},
        {CreationBudget::timed(0ms), {true, false, false, false}},
        {CreationBudget::timed(1h), {true, true, true, true}},
    };
    for (const auto& [budget, expected] : cases) EXPECT_EQ(answers(budget, 4), expected);

    CreationBudget spent = CreationBudget::counted(1);
    EXPECT_FALSE(spent.wasExhausted());
    spent.allows();
    // Using the last grant does not count as exhausted. Only the refused second request sets the
    // flag.
    EXPECT_FALSE(spent.wasExhausted());
    spent.allows();
    EXPECT_TRUE(spent.wasExhausted());
}

TEST(CreationBudget, AColumnMakesTheFirstGrantedKeysAndKeepsWhatItHas)
{
    QWidget host;
    KeyedColumn column(0, &host);
    const auto specs = [](QStringList keys) {
        std::vector<ViewSpec> list;
        for (const QString& key : keys) list.push_back({key, [key] { return new QLabel(key); }, {}});
        return list;
    };
    CreationBudget two = CreationBudget::counted(2);
    column.reconcile(specs({"a", "b", "c", "d"}), &two);
    EXPECT_EQ(column.keys(), QStringList({"a", "b"}));
    QWidget* a = column.child("a");

    // Widgets a and b already exist and cost nothing, so the single grant goes to c.
    CreationBudget one = CreationBudget::counted(1);
    column.reconcile(specs({"a", "b", "c", "d"}), &one);
    EXPECT_EQ(column.keys(), QStringList({"a", "b", "c"}));
    // The same pointer shows that the widget was kept, not built again.
    EXPECT_EQ(column.child("a"), a);

    // Without a budget every missing widget is made.
    column.reconcile(specs({"a", "b", "c", "d"}));
    EXPECT_EQ(column.keys(), QStringList({"a", "b", "c", "d"}));
}

} // namespace
} // namespace borealith::framing::inspector
