// The inspector look's controls of the kit: number texts, the slider row and its number field,
// the growing template line and the labelled row.

#include "ui/controls/GrowingTextField.h"
#include "ui/controls/InspectorRows.h"
#include "ui/controls/SliderRow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "support/PaintedTexts.h"

namespace borealith::ui {
namespace {

TEST(InspectorControls, NumberTextsShowUpToTheirFractionDigits)
{
    const QLocale c(QLocale::C);
    EXPECT_EQ(ui::formatNumber(2.5, 1, c), "2.5");
    EXPECT_EQ(ui::formatNumber(2, 1, c), "2");
    EXPECT_EQ(ui::formatNumber(1.234, 2, c), "1.23");
    EXPECT_EQ(ui::formatNumber(4, 2, c), "4");
    EXPECT_EQ(ui::formatNumber(-0.01, 1, c), "0");
    EXPECT_EQ(ui::formatNumber(2.5, 1, QLocale(QLocale::German)), "2,5");
}

TEST(InspectorControls, SliderRowShowsAStoredValueWithoutWritingIt)
{
    int writes = 0;
    double stored = 250; // outside the range
    ui::SliderRow row({QStringLiteral("字号"), 24, 200, 1, 0, QString(), QStringLiteral("size")});
    row.apply({QStringLiteral("字号"), 24, 200, 1, 0, QString(), QStringLiteral("size")},
              {[&] { return stored; }, [&](double v) { ++writes, stored = v; }});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(row.numberField()->field()->text(), "250");
    EXPECT_EQ(row.slider()->value(), row.slider()->maximum());
    row.slider()->setValue(10); // the user drags to 24 + 10
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored, 34);
    EXPECT_EQ(row.slider()->accessibleName(), "字号");
    EXPECT_EQ(row.slider()->objectName(), "size");
}

TEST(InspectorControls, NumberFieldHoldsTypedNumbersToTheRangeWithoutSnapping)
{
    double stored = 10;
    ui::NumberField field(0, 100, 0, QStringLiteral("%"), 40);
    field.setBinding({[&] { return stored; }, [&](double v) { stored = v; }});
    struct Case {
        const char* typed;
        double stored;
    };
    for (const Case& c : {Case{"250", 100}, Case{"-3", 0}, Case{"12.7", 12.7}, Case{"abc", 12.7}}) {
        field.field()->setText(QString::fromLatin1(c.typed));
        field.field()->setModified(true);
        Q_EMIT field.field()->editingFinished();
        EXPECT_DOUBLE_EQ(stored, c.stored) << c.typed;
    }
    // A field with a suffix is as wide as one without.
    EXPECT_EQ(field.field()->width() + 10, 40);
}

TEST(InspectorControls, ATemplateLineGrowsToThreeLinesAndTakesNoLineBreak)
{
    QString stored;
    int writes = 0;
    ui::GrowingTextField field;
    field.resize(120, field.height());
    field.setBinding({[&] { return stored; }, [&](QString v) { ++writes, stored = std::move(v); }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const int oneLine = field.height();
    EXPECT_EQ(field.shownLines(), 1);

    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Enter);
    QTest::keyClicks(&field, QStringLiteral("c"));
    EXPECT_EQ(stored, "abc");
    QApplication::clipboard()->setText(QStringLiteral("d\ne\r\nf"));
    field.paste();
    EXPECT_EQ(stored, "abcdef");

    // A long line wraps: the field grows, and stops at three lines.
    stored = QStringLiteral("{MAKER} {BODY} {LENS} {MM} {F} {SEC} {ISO} {TAKEN_AT}").repeated(4);
    field.setBinding({[&] { return stored; }, [&](QString v) { ++writes, stored = std::move(v); }});
    QApplication::processEvents();
    EXPECT_EQ(field.shownLines(), ui::GrowingTextField::kMaximumLines);
    EXPECT_GT(field.height(), 2 * oneLine);

    // The model echoing what was typed leaves the cursor where it is.
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(5);
    field.setTextCursor(cursor);
    const int before = writes;
    field.setBinding({[&] { return stored; }, [&](QString v) { ++writes, stored = std::move(v); }});
    EXPECT_EQ(field.textCursor().position(), 5);
    EXPECT_EQ(writes, before); // showing a value never writes it
}

// A field tall enough for its lines shows them all and has nothing of its own to scroll: the
// wheel passing over a two-line field scrolled its first line out of sight.
TEST(InspectorControls, ATemplateLineShowsEveryLineItIsTallEnoughFor)
{
    ui::GrowingTextField field;
    field.resize(120, field.height());
    QString stored;
    field.setBinding({[&] { return stored; }, [&](QString v) { stored = std::move(v); }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    for (int words = 1; words <= 12; ++words) {
        stored = QStringLiteral("{MAKER} ").repeated(words).trimmed();
        field.setBinding({[&] { return stored; }, [&](QString v) { stored = std::move(v); }});
        QApplication::processEvents();
        const int lines = field.document()->documentLayout()->documentSize().height() > 0
            ? field.document()->firstBlock().layout()->lineCount()
            : 1;
        SCOPED_TRACE(std::to_string(lines) + " lines");
        if (lines <= ui::GrowingTextField::kMaximumLines) {
            EXPECT_EQ(field.verticalScrollBar()->maximum(), 0);
        } else {
            EXPECT_GT(field.verticalScrollBar()->maximum(), 0) << "a longer text scrolls within the field";
        }
    }
}

// An empty line's placeholder wraps inside the field instead of running past its foot: "Leave
// empty for the camera's maker" lost its last word.
TEST(InspectorControls, AnEmptyTemplateLineIsAsTallAsItsPlaceholder)
{
    ui::GrowingTextField field;
    field.resize(180, field.height());
    QString stored;
    field.setBinding({[&] { return stored; }, [&](QString v) { stored = std::move(v); }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const int oneLine = field.height();
    field.setPlaceholder(QStringLiteral("Leave empty for the camera's maker, or write another brand"));
    QApplication::processEvents();
    EXPECT_GE(field.shownLines(), 2);
    EXPECT_GT(field.height(), oneLine);
    for (const borealith::testing::PaintedText& text : borealith::testing::paintedTexts(&field))
        EXPECT_FALSE(text.isClipped()) << text.describe();

    // Typed text decides the height again.
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("Leica"));
    EXPECT_EQ(field.shownLines(), 1);
    EXPECT_EQ(field.height(), oneLine);
}

// A labelled row stands its control beside the title where both fit, under it at the trailing
// edge where they do not, and never asks for more than its wider part: a long title beside the
// colour field made the inspector's column wider than its pane.
TEST(InspectorControls, ALabeledRowPutsAControlTooWideForItsTitleUnderIt)
{
    struct Case {
        const char* title;
        int controlWidth;
        bool grows;
        bool beside;
    };
    constexpr int kRow = 250;
    const std::vector<Case> cases{
        {"Paper", 150, false, true},
        {"Exposure Line Colour", 190, false, false},
        {"Logo Brand", 80, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto* control = new QWidget;
        control->setMinimumSize(c.controlWidth, 22);
        control->setSizePolicy(c.grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        ui::LabeledRow row(QString::fromLatin1(c.title), control);
        EXPECT_LE(row.minimumSizeHint().width(), kRow);
        row.resize(kRow, row.heightForWidth(kRow));
        row.show();
        QApplication::processEvents();
        EXPECT_EQ(row.isBeside(), c.beside);
        EXPECT_EQ(control->geometry().right(), kRow - 1) << "the control ends at the trailing edge";
        const QLabel* title = row.findChild<QLabel*>();
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->width(), title->sizeHint().width()) << "the title is never squeezed";
        if (c.beside) {
            EXPECT_GE(control->x(), title->geometry().right() + 8);
            EXPECT_EQ(row.height(), std::max(title->height(), control->height()));
        } else {
            EXPECT_GE(control->y(), title->geometry().bottom());
            EXPECT_GT(row.heightForWidth(kRow), title->height() + control->height());
        }
        if (c.grows) {
            EXPECT_EQ(control->x(), title->geometry().right() + 9) << "a growing control takes the rest of the row";
        }
    }
}

} // namespace
} // namespace borealith::ui
