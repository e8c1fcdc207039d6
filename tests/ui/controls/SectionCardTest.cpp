/*
 * Builds section cards in three looks and checks how they name their rows, how much room a header
 * takes and where added widgets end up. The parameterised tests run once per look, so what they
 * expect has to hold in all three; the last test covers the form look alone. The add calls return
 * a widget for the row, and the tests search from it down to the control handed in, or up to the
 * parent the rows share.
 */
#include "ui/controls/SectionCard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using borealith::ui::rowTitle;
using borealith::ui::SectionCard;

namespace {

class SectionCardLooks : public testing::TestWithParam<SectionCard::Look> {};

} // namespace

TEST_P(SectionCardLooks, NamesItsRowsAndItselfForAssistiveTechnology)
{
    SectionCard section(GetParam(), QStringLiteral("Export"));
    EXPECT_EQ(section.accessibleName(), QStringLiteral("Export"));

    // Only one field has a name before it is added: the row title fills in a missing name but does
    // not replace one already set.
    auto* unnamed = new QLineEdit;
    auto* named = new QLineEdit;
    named->setAccessibleName(QStringLiteral("Long edge in pixels"));
    QWidget* first = section.addRow(QStringLiteral("Title"), unnamed);
    section.addRow(QStringLiteral("Long edge"), named, QStringLiteral("Applies to new exports"));
    EXPECT_EQ(unnamed->accessibleName(), QStringLiteral("Title"));
    EXPECT_EQ(named->accessibleName(), QStringLiteral("Long edge in pixels")); // its own name stays
    EXPECT_EQ(rowTitle(first), QStringLiteral("Title"));
    EXPECT_TRUE(first->isAncestorOf(unnamed));

    // The title label leads to its control, so a mnemonic or a click on it focuses the field.
    QLabel* title = nullptr;
    // addRow returns the row and not its title label, so the label is found by its text.
    for (QLabel* label : first->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Title")) title = label;
    // Stops the test here when no label matched, before title is dereferenced below.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->buddy(), unnamed);
}

TEST_P(SectionCardLooks, AnEmptyHeaderTakesNoSpaceAndALaterOneShows)
{
    QWidget window;
    auto* section = new SectionCard(GetParam(), QString(), QString(), &window);
    section->addRow(QStringLiteral("Text"), new QLineEdit);
    window.show();
    // The window has no layout that would resize the section, so the size hint is compared and not
    // the actual height. No events are processed between the steps either, so the hint must be
    // current as soon as setHeader returns.
    const int withoutHeader = section->sizeHint().height();

    section->setHeader(QStringLiteral("Edit the title"));
    EXPECT_EQ(section->header(), QStringLiteral("Edit the title"));
    EXPECT_EQ(section->accessibleName(), QStringLiteral("Edit the title"));
    EXPECT_GT(section->sizeHint().height(), withoutHeader);

    // Clearing the header must bring back the exact earlier height, so a leftover gap or margin
    // fails even when no text shows.
    section->setHeader(QString());
    EXPECT_EQ(section->sizeHint().height(), withoutHeader);
}

TEST_P(SectionCardLooks, ControlsAndSpanningContentLandInTheCard)
{
    SectionCard section(GetParam(), QStringLiteral("Cache"), QStringLiteral("Thumbnails are rebuilt as you browse."));
    auto* clear = new QPushButton(QStringLiteral("Clear"));
    auto* reveal = new QPushButton(QStringLiteral("Show"));
    QWidget* buttons = section.addControls({reveal, clear});
    auto* note = new QLabel(QStringLiteral("Spans the card"));
    QWidget* spanning = section.addWidget(note);
    EXPECT_TRUE(buttons->isAncestorOf(clear) && buttons->isAncestorOf(reveal));
    // Either answer is accepted: the widget itself placed in the card, or a row wrapped around it.
    EXPECT_TRUE(spanning == note || spanning->isAncestorOf(note));
    EXPECT_EQ(buttons->parentWidget(), spanning->parentWidget()); // both rows of the one card
    EXPECT_EQ(section.footer(), QStringLiteral("Thumbnails are rebuilt as you browse."));
}

INSTANTIATE_TEST_SUITE_P(Looks, SectionCardLooks,
                         testing::Values(SectionCard::Look::form, SectionCard::Look::inspector,
                                         SectionCard::Look::column));

TEST(SectionCard, FormRowsKeepTheirHeightEvenWhenTheirContentIsSmall)
{
    SectionCard section(SectionCard::Look::form, QStringLiteral("About"));
    QWidget* row = section.addRow(QStringLiteral("Version"), new QLabel(QStringLiteral("1.2")));
    // Reads the minimum set on the row, since the section is not shown and its actual height would
    // say little.
    EXPECT_GE(row->minimumHeight(), 38);
}
