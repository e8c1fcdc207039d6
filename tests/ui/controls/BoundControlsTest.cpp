#include "ui/controls/BoundControls.h"

#include "platform/observation/Observable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

using namespace borealith;
using ui::Binding;

namespace {

// Lets the controls' observations catch up with a model change.
void settle()
{
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

// A model value with every write kept, so a test sees echoes as well as edits.
template <class T>
struct Recorded {
    platform::Observable<T> value;
    std::vector<T> writes;

    explicit Recorded(T initial) : value(std::move(initial)) {}

    Binding<T> binding()
    {
        return {[this] { return value.get(); },
                [this](T next) {
                    writes.push_back(next);
                    value.set(std::move(next));
                }};
    }
};

} // namespace

TEST(BoundControls, CheckableShowsTheModelAndWritesOnlyTheUsersChange)
{
    Recorded<bool> model(true);
    ui::Tokens tokens;
    QCheckBox box(QStringLiteral("Dates"));
    ui::bindCheckable(&box, model.binding(), tokens);
    EXPECT_TRUE(box.isChecked());

    model.value.set(false);
    settle();
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(model.writes.empty()); // showing the model's value is not an edit

    box.click(); // as a click or Space does
    EXPECT_EQ(model.writes, std::vector<bool>{true});
}

TEST(BoundControls, LineEditKeepsTheCursorWhileTheModelEchoesTheTyping)
{
    Recorded<QString> model(QStringLiteral("Roll"));
    ui::Tokens tokens;
    QLineEdit field;
    ui::bindLineEdit(&field, model.binding(), tokens);
    EXPECT_EQ(field.text(), QStringLiteral("Roll"));

    field.setCursorPosition(2);
    QTest::keyClicks(&field, QStringLiteral("xy"));
    settle();
    EXPECT_EQ(model.value.get(), QStringLiteral("Roxyll"));
    EXPECT_EQ(field.cursorPosition(), 4);

    model.value.set(QStringLiteral("Other"));
    settle();
    EXPECT_EQ(field.text(), QStringLiteral("Other"));
    EXPECT_EQ(model.writes.size(), 2u); // one per typed character, none for the change shown
}
