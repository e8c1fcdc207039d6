// The empty state shows its whole message whatever the window's width.
#include "shell/content/LibraryEmptyState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

using namespace borealith::shell;

TEST(LibraryEmptyState, TheMessageIsGivenTheHeightOfAllItsLines)
{
    using Kind = LibraryEmptyState::Kind;
    for (const Kind& kind : {Kind::favorites(), Kind::library(), Kind::framed(), Kind::search(QStringLiteral("x"))}) {
        for (const int width : {360, 520, 900}) {
            LibraryEmptyState state;
            state.setKind(kind, false);
            state.resize(width, 600);
            state.show();
            QApplication::processEvents();
            const QLabel* message = state.messageLabel();
            SCOPED_TRACE(message->text().toStdString() + " at " + std::to_string(width));
            EXPECT_LE(message->width(), 420);
            // heightForWidth() gives the height the wrapped text needs at the width the label
            // really got. Anything less would cut off its last lines.
            EXPECT_GE(message->height(), message->heightForWidth(message->width()));
            // Centred under the title.
            const int middle = message->geometry().center().x();
            // The tolerance covers whole-pixel rounding: in a window 520 wide, a label 420 wide at
            // x 50 has its centre at 259, not 260.
            EXPECT_NEAR(middle, width / 2, 2);
        }
    }
}
