// The style tab: font pairings for the whole cover, the font library, size, weight, alignment,
// colour swatches and position of the selected layer.
#include "magazine/inspector/MagazineStyleTab.h"

#include "MagazineInspectorHost.h"
#include "magazine/inspector/FontPairChip.h"
#include "magazine/inspector/MagazineInspectorView.h"
#include "magazine/inspector/TextFontGrid.h"
#include "support/FocusRingProbe.h"
#include "ui/look/Colors.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/controls/StepSlider.h"
#include "support/PaintedTexts.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace borealith::magazine {
namespace {

using framemodel::MagazineConfiguration;
using framemodel::MagazineFontPair;
using framemodel::MagazineTemplate;
using framemodel::MagazineTextAlignment;
using framemodel::MagazineTextLayer;
using framemodel::MagazineTextRole;
using framemodel::TextFontFamily;

// The host is declared before the view and so outlives it. The tab is only borrowed from the view
// and is good until the next open().
class MagazineStyleTabTest : public ::testing::Test {
protected:
    // Stores the cover before the view is made, so the view starts from it. A second call replaces
    // the view, and pointers taken from the old tab must not be used after it. ASSERT_NE leaves
    // only this function, which is why callers wrap the call in ASSERT_NO_FATAL_FAILURE: without
    // that a test would go on with a null tab.
    void open(MagazineConfiguration cover)
    {
        host.cover.set(std::move(cover));
        view = std::make_unique<MagazineInspectorView>(host.source());
        view->setSection(MagazineInspectorView::Section::style);
        tab = dynamic_cast<MagazineStyleTab*>(view->tab());
        ASSERT_NE(tab, nullptr);
    }

    // Gives a copy of the layer as stored now, so a result kept from before a change does not
    // follow it. The cover must have a selected layer, as the result is dereferenced unchecked.
    MagazineTextLayer selected() const { return *host.cover.peek().selectedLayer(); }

    testing::MagazineInspectorHost host;
    std::unique_ptr<MagazineInspectorView> view;
    MagazineStyleTab* tab = nullptr;
};

TEST_F(MagazineStyleTabTest, APairingSetsEveryLayerOfTheTemplateHiddenOnesIncluded)
{
    MagazineConfiguration cover(MagazineTemplate::sunday78);
    // Gives the template a hidden layer before the pairing is applied.
    cover.removeLayer(MagazineTextRole::badge);
    ASSERT_NO_FATAL_FAILURE(open(cover));

    // The second click lands on a pairing already in force: it still writes, and what it writes
    // equals the first cover.
    for (int time = 1; time <= 2; ++time) tab->pairChip(MagazineFontPair::journal)->click();
    ASSERT_EQ(host.writes.size(), 2u);
    EXPECT_EQ(host.writes[0], host.writes[1]);
    for (const MagazineTextLayer& layer : host.cover.peek().currentLayers()) {
        // A pairing has two faces: masthead and title take the first, every other role the second.
        // For this one they are the serif and the slab.
        const bool display = layer.role == MagazineTextRole::masthead || layer.role == MagazineTextRole::title;
        EXPECT_EQ(layer.font, display ? TextFontFamily::systemSerif : TextFontFamily::systemSlab);
    }
    // Layers are kept per template, so those of a template not on show must come through
    // unchanged.
    EXPECT_EQ(host.cover.peek().layersByTemplate.at(MagazineTemplate::table),
              cover.layersByTemplate.at(MagazineTemplate::table));
    testing::settle();
    EXPECT_EQ(tab->fontGrid()->selection(), TextFontFamily::systemSerif); // the title is selected
    EXPECT_TRUE(tab->fontGrid()->chip(TextFontFamily::systemSerif)->isChecked());
}

TEST_F(MagazineStyleTabTest, TheFontLibraryAndTheTypeControlsChangeOnlyTheSelectedLayer)
{
    ASSERT_NO_FATAL_FAILURE(open(MagazineConfiguration(MagazineTemplate::wander)));
    // A copy from before the changes, against which the untouched layers are compared.
    const MagazineConfiguration before = host.cover.peek();

    tab->fontGrid()->chip(TextFontFamily::spaceMono)->click();
    tab->alignmentPicker()->segment(int(MagazineTextAlignment::trailing))->click();
    // Key presses act on the slider that has the focus, so it is given first.
    tab->weightSlider()->setFocus();
    QTest::keyClick(tab->weightSlider(), Qt::Key_Right);
    testing::settle();

    const MagazineTextLayer title = selected();
    EXPECT_EQ(title.font, TextFontFamily::spaceMono);
    EXPECT_EQ(title.alignment, MagazineTextAlignment::trailing);
    // Compared with the slider's own value, so the test does not depend on the size of a weight
    // step.
    EXPECT_DOUBLE_EQ(title.weight, tab->weightSlider()->steppedValue());
    const auto layers = host.cover.peek().currentLayers();
    const auto original = before.currentLayers();
    // One index serves both lists: none of the three changes adds, removes or moves a layer, so
    // equal places hold the same role.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].role != MagazineTextRole::title) {
            EXPECT_EQ(layers[i], original[i]);
        }
    }
    EXPECT_TRUE(tab->fontGrid()->chip(TextFontFamily::spaceMono)->isChecked());
    EXPECT_EQ(tab->alignmentPicker()->selection(), int(MagazineTextAlignment::trailing));
}

TEST_F(MagazineStyleTabTest, SwatchesMarkOnlyTheExactColourText)
{
    struct Row {
        const char* stored;
        int marked; // index of the marked swatch, -1 for none
    };
    // The stored text itself is compared, not the colour it stands for: "#F4C400" marks swatch 1,
    // while lower-case "#ffffff" and a colour off the palette mark none.
    for (const Row& row : {Row{"#F4C400", 1}, Row{"#ffffff", -1}, Row{"#123456", -1}}) {
        MagazineConfiguration cover(MagazineTemplate::moderne);
        MagazineTextLayer title = *cover.selectedLayer();
        title.colorHex = QString::fromLatin1(row.stored);
        // The selected layer, the title, stands at index 2 of the template's list; the changed
        // copy has to go back to that same place.
        cover.layersByTemplate[cover.templ][2] = title;
        ASSERT_NO_FATAL_FAILURE(open(cover));
        for (int i = 0; i < int(tab->swatches().size()); ++i) {
            // Fetched again for each row, because open() has made a new view with new swatches.
            ui::ColorSwatch* swatch = tab->swatches()[std::size_t(i)];
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(swatch);
            // Read through the accessibility interface, so this checks what a screen reader is
            // told and not only what is painted.
            EXPECT_EQ(read->state().checked, i == row.marked) << row.stored << " " << i;
            EXPECT_EQ(read->role(), QAccessible::RadioButton);
            EXPECT_EQ(read->text(QAccessible::Description), QString()) << "the state, not a word, tells the choice";
        }
    }
    EXPECT_EQ(tab->swatches()[3]->accessibleName(), QStringLiteral("颜色 #D96B3B"));
    // The last row left "#123456" stored with no swatch marked, so this click is a real change of
    // colour and of mark.
    tab->swatches()[3]->click();
    testing::settle();
    EXPECT_EQ(selected().colorHex, QStringLiteral("#D96B3B"));
    EXPECT_TRUE(tab->swatches()[3]->isChecked());
}

TEST_F(MagazineStyleTabTest, APositionOutsideTheSlidersIsShownWithoutBeingWritten)
{
    MagazineConfiguration cover(MagazineTemplate::portrait);
    MagazineTextLayer title = *cover.selectedLayer();
    // Each value lies past an end of its slider: x 0.02 is shown as 0.05, y 0.98 as 0.97 and size
    // 0.5 as 0.2.
    title.x = 0.02; // a drag on the stage may leave it there
    title.y = 0.98;
    title.size = 0.5;
    cover.layersByTemplate[cover.templ][2] = title;
    ASSERT_NO_FATAL_FAILURE(open(cover));
    testing::settle();
    EXPECT_DOUBLE_EQ(tab->xSlider()->steppedValue(), 0.05);
    EXPECT_DOUBLE_EQ(tab->ySlider()->steppedValue(), 0.97);
    EXPECT_DOUBLE_EQ(tab->sizeSlider()->steppedValue(), 0.2);
    EXPECT_TRUE(host.writes.empty());
    // The whole layer is compared, so a clamped value written back to any of the three fields
    // would show.
    EXPECT_EQ(selected(), title);

    tab->widthSlider()->setFocus();
    QTest::keyClick(tab->widthSlider(), Qt::Key_Right);
    ASSERT_EQ(host.writes.size(), 1u);
    // The x slider still shows 0.05 at this point. A write that gathered the values of all sliders
    // would store that in place of 0.02.
    EXPECT_DOUBLE_EQ(selected().x, 0.02); // only the moved slider's field changes
    // A step adds 0.01 and the result is rounded to hundredths, which removes the floating-point
    // remainder: a width of 0.80 becomes round(81) / 100 = 0.81.
    EXPECT_DOUBLE_EQ(selected().width, std::round((title.width + 0.01) * 100) / 100);
}

// In the narrowest inspector, in English, every pairing's title is drawn whole ("Magazine S…"
// was cut), smaller where it has to be.
TEST_F(MagazineStyleTabTest, PairingTitlesAreDrawnWholeInTheNarrowestInspector)
{
    // Set before open(), so the view is built in English from the start.
    host.language.set(l10n::AppLanguage::english);
    ASSERT_NO_FATAL_FAILURE(open(MagazineConfiguration(MagazineTemplate::sunday78)));
    view->resize(260, 900); // the framing inspector's 292 less its insets
    view->show();
    // The chips have their final width only once the window is shown and laid out, and the size of
    // a title depends on that width.
    testing::settle();
    for (MagazineFontPair pair : framemodel::allCasesOf<MagazineFontPair>()) {
        const FontPairChip* chip = tab->pairChip(pair);
        ASSERT_GT(chip->width(), 0);
        // The title as drawn must equal the full text, so a shortened one fails. It may be set
        // smaller to fit, but not below 9 pixels.
        EXPECT_EQ(chip->shownTitle(), chip->text()) << chip->text().toStdString() << " at " << chip->width();
        EXPECT_GE(chip->titleFont().pixelSize(), 9);
    }
}

// In the narrowest inspector, in either language, the font library's chips stand two to a row
// and draw each sample and name whole, the sample clear of the name under it ("MODE…" was cut,
// Digital-7's sample ran into its name), and in English every face goes by its English name.
TEST_F(MagazineStyleTabTest, TheFontLibraryDrawsEverySampleAndNameWhole)
{
    // Chinese comes last because the check after the loop reads a Chinese name from the view this
    // loop leaves open.
    for (const l10n::AppLanguage language : {l10n::AppLanguage::english, l10n::AppLanguage::simplifiedChinese}) {
        SCOPED_TRACE(l10n::rawValueOf(language).toStdString());
        host.language.set(language);
        ASSERT_NO_FATAL_FAILURE(open(MagazineConfiguration(MagazineTemplate::sunday78)));
        view->resize(236, 1600); // the framing inspector's 292 less its insets, its scroll bar and the card
        view->show();
        testing::settle();
        TextFontGrid* grid = tab->fontGrid();
        // A grid that needs more width than it was given would have its chips cut at the edge,
        // even if each chip drew its own text whole.
        EXPECT_LE(grid->minimumSizeHint().width(), grid->width());
        for (const auto family : framemodel::allCasesOf<TextFontFamily>()) {
            QAbstractButton* chip = grid->chip(family);
            // Two lines, each drawn in runs of one script: the sample, then the name.
            const std::vector<borealith::testing::PaintedText> texts = borealith::testing::paintedTexts(chip);
            ASSERT_FALSE(texts.empty());
            QString sample, name;
            QRectF sampleInk, nameInk;
            for (const auto& text : texts) {
                EXPECT_FALSE(text.isClipped()) << text.describe();
                // Runs are sorted into lines by their baseline. The first run painted belongs to
                // the sample; a run within half a pixel of its baseline joins it, and any other
                // goes to the name. With a first baseline at 20, a run at 20.3 is sample and one
                // at 36 is name.
                const bool first = std::abs(text.baseline - texts.front().baseline) < 0.5;
                (first ? sample : name) += text.text;
                QRectF& ink = first ? sampleInk : nameInk;
                // The ink of a line's runs is joined into one rectangle, which the first run
                // starts.
                ink = ink.isNull() ? text.ink : ink.united(text.ink);
            }
            // Runs of spaces alone draw nothing: compare without them.
            const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')); };
            EXPECT_EQ(letters(sample), letters(framemodel::sampleText(family)));
            EXPECT_EQ(letters(name), letters(chip->text()));
            // y grows downwards, so the lowest ink of the sample must end above the highest ink of
            // the name.
            EXPECT_LT(sampleInk.bottom(), nameInk.top()) << chip->text().toStdString();
            if (language == l10n::AppLanguage::english) {
                // \p{Han} matches any Chinese character, so a single one left in an English name
                // fails.
                EXPECT_FALSE(chip->text().contains(QRegularExpression(QStringLiteral("\\p{Han}"))))
                    << chip->text().toStdString();
            }
        }
        // Two chips to a row.
        EXPECT_EQ(grid->chip(TextFontFamily::barlow)->y(), grid->chip(TextFontFamily::barlowBlack)->y());
        // The third chip has to lie lower than the first: equal heights of the first two alone
        // would also fit a row of three.
        EXPECT_GT(grid->chip(TextFontFamily::dinAlternate)->y(), grid->chip(TextFontFamily::barlow)->y());
    }
    // Runs after the loop, with the interface in Chinese.
    EXPECT_EQ(tab->fontGrid()->chip(TextFontFamily::hiraginoSans)->text(), QStringLiteral("冬青黑体"));
}

// The pairing chips and the font library's chips show the keyboard's focus with the kit's ring.
TEST_F(MagazineStyleTabTest, ItsChipsShowTheFocusRing)
{
    ASSERT_NO_FATAL_FAILURE(open(MagazineConfiguration(MagazineTemplate::sunday78)));
    view->resize(292, 900);
    view->show();
    testing::settle();
    QList<QAbstractButton*> chips;
    // Pairing chips are known by their own class, library chips by the grid that is their parent.
    // Hidden buttons are left out, since they cannot take the focus.
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
        if ((dynamic_cast<FontPairChip*>(button) || dynamic_cast<TextFontGrid*>(button->parentWidget())) &&
            button->isVisible())
            chips.append(button);
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_GT(chips.size(), 3);
    for (QAbstractButton* chip : chips.mid(0, 6)) {
        SCOPED_TRACE(chip->text().toStdString());
        // The accent is resolved for the chip itself, as the colour may depend on where it is
        // shown. Half of the probe's minimum is enough: where that is 200 pixels, 100 in the
        // accent colour pass.
        EXPECT_GE(borealith::testing::focusRingPixels(*chip, ui::Colors::accent.resolvedFor(chip)),
                  borealith::testing::minimumRingPixels(*chip) / 2);
    }
}

} // namespace
} // namespace borealith::magazine
