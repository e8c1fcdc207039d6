/*
 * Builds the inspector page that styles a magazine cover's text and keeps its controls in step
 * with the configuration. The constructor creates the controls once and wires their handlers: a
 * font pairing changes a copy of the whole configuration and hands it to write(), while the other
 * controls change the selected layer through editSelectedLayer(). In the other direction,
 * refresh() reads the selected layer and puts its values into the controls. Swatch colours and
 * swatch buttons are matched by position, so both lists must keep the same order.
 */
#include "magazine/inspector/MagazineStyleTab.h"

#include "l10n/AppL10n.h"
#include "framemodel/RawValue.h"
#include "magazine/StudioColors.h"
#include "magazine/inspector/FontPairChip.h"
#include "magazine/inspector/TextFontGrid.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/look/Colors.h"
#include "ui/controls/SectionCard.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/controls/StepSlider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace borealith::magazine {

using framemodel::MagazineFontPair;
using framemodel::MagazineTextAlignment;
using framemodel::MagazineTextLayer;

namespace {

constexpr int kPairColumns = 2;
constexpr int kSwatchGap = 12;
// A 26-point disc in a 44-point button, ringed 4 out while it is the selected layer's colour; in
// a narrow inspector the button gives up width down to what the ring needs.
constexpr ui::SwatchGeometry kSwatch{26, 4, 2, 0.35, 44};
constexpr double kChipBackgroundOpacity = 0.12;

// The result is a key that the constructor still passes through text(). The switch has no default,
// so a compiler that checks enum switches can point out a newly added pairing; a value outside the
// listed cases ends in the empty string below.
QString pairTitleKey(MagazineFontPair pair)
{
    switch (pair) {
    case MagazineFontPair::editorial: return L10N_KEY("杂志衬线");
    case MagazineFontPair::quietCJK: return L10N_KEY("静かな日々");
    case MagazineFontPair::typeFrame: return QStringLiteral("Type / Frame");
    case MagazineFontPair::fieldNotes: return QStringLiteral("Field Notes");
    case MagazineFontPair::modern: return QStringLiteral("Modern CJK");
    case MagazineFontPair::sunday: return QStringLiteral("Sunday 78");
    case MagazineFontPair::noir: return QStringLiteral("Noir Mono");
    case MagazineFontPair::journal: return QStringLiteral("Photo Journal");
    }
    return {};
}

QString alignmentTitleKey(MagazineTextAlignment alignment)
{
    switch (alignment) {
    case MagazineTextAlignment::leading: return L10N_KEY("左");
    case MagazineTextAlignment::center: return L10N_KEY("中（对齐）");
    case MagazineTextAlignment::trailing: return L10N_KEY("右");
    }
    return {};
}

} // namespace

// Built on first use and kept for the life of the process, so the returned reference stays valid.
// A click stores one of these strings in the layer and refresh() compares against the same
// strings, so respelling an entry would leave covers saved with the old text without a ringed
// swatch.
const std::vector<QString>& MagazineStyleTab::swatchColors()
{
    static const std::vector<QString> colors{QStringLiteral("#FFFFFF"), QStringLiteral("#F4C400"),
                                             QStringLiteral("#111111"), QStringLiteral("#D96B3B"),
                                             QStringLiteral("#D9FF43")};
    return colors;
}

MagazineStyleTab::MagazineStyleTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent)
    : MagazineInspectorTab(std::move(source), language, parent)
{
    ui::DynamicColor chipBackground = ui::Colors::secondaryLabel;
    // Scales the alpha of both variants instead of setting it, so translucency the label colour
    // already has is kept: an alpha of 0.5 becomes 0.06.
    for (QColor* colour : {&chipBackground.light, &chipBackground.dark})
        colour->setAlphaF(float(colour->alphaF() * kChipBackgroundOpacity));
    const ui::DynamicColor tint = ui::Colors::accent;

    // Font pairings for the whole cover; none shows as chosen.
    auto* pairs = new QWidget(this);
    auto* pairGrid = new QGridLayout(pairs);
    pairGrid->setContentsMargins(0, 0, 0, 0);
    pairGrid->setVerticalSpacing(8);
    for (MagazineFontPair pair : framemodel::allCasesOf<MagazineFontPair>()) {
        auto* chip = new FontPairChip(pair, text(pairTitleKey(pair)), chipBackground, pairs);
        connect(chip, &QAbstractButton::clicked, this, [this, pair] {
            // A pairing applies to the cover as a whole, so this edits a full copy of the
            // configuration and does not depend on a layer being selected.
            framemodel::MagazineConfiguration configuration = current();
            configuration.applyFontPair(pair);
            write(std::move(configuration));
        });
        // The index is taken before the chip is appended and fills the grid row by row: index 5
        // lands in row 2, column 1. pairChip() looks chips up by the enum's numeric value, so the
        // cases must arrive here in numeric order, starting at 0 and without gaps.
        const int index = int(m_pairs.size());
        pairGrid->addWidget(chip, index / kPairColumns, index % kPairColumns);
        m_pairs.push_back(chip);
    }
    // The number in this title is part of the localisation key and is not computed from the chips,
    // so adding a pairing means changing the key too.
    addSection(L10N_KEY("整套字体组合 · 8"))->addWidget(pairs);

    m_fonts = new TextFontGrid(chipBackground, tint, language, this);
    m_fonts->onSelect = [this](framemodel::TextFontFamily family) {
        // The inner lambda holds `family` by reference, which is valid while this handler runs;
        // editSelectedLayer() must therefore call it before returning. The other layer edits in
        // this class rely on the same rule.
        editSelectedLayer([&](MagazineTextLayer& layer) { layer.font = family; });
    };
    addSection(L10N_KEY("内置字体库"))->addWidget(m_fonts);

    ui::SectionCard* type = addSection(L10N_KEY("文字样式"));
    m_size = layerSlider(0.012, 0.2, 0.002, text(L10N_KEY("字号")), &MagazineTextLayer::size);
    type->addRow(text(L10N_KEY("字号")), m_size);
    m_weight = layerSlider(200, 900, 100, text(L10N_KEY("字重")), &MagazineTextLayer::weight);
    type->addRow(text(L10N_KEY("字重")), m_weight);
    std::vector<ui::SegmentChoice> alignments;
    // The enum's integer value serves as the segment's id. onSelect casts it back and refresh()
    // selects by the same integer, so the three places have to agree.
    for (MagazineTextAlignment alignment : framemodel::allCasesOf<MagazineTextAlignment>())
        alignments.push_back({int(alignment), text(alignmentTitleKey(alignment))});
    m_alignment = new ui::SegmentedPicker(this);
    m_alignment->setAccessibleName(text(L10N_KEY("对齐")));
    m_alignment->setSegments(alignments);
    m_alignment->onSelect = [this](int alignment) {
        editSelectedLayer([&](MagazineTextLayer& layer) { layer.alignment = MagazineTextAlignment(alignment); });
    };
    type->addRow(text(L10N_KEY("对齐")), m_alignment);

    auto* colours = new QWidget(this);
    auto* colourRow = new QHBoxLayout(colours);
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->setSpacing(0);
    for (const QString& hex : swatchColors()) {
        auto* swatch = new ui::ColorSwatch(kSwatch, colours);
        swatch->setColor(colorFromMagazineHex(hex));
        swatch->setRingColor(tint);
        swatch->setAccessibleName(l10n::AppL10n::format(QStringLiteral("颜色 %@"), language, hex));
        swatch->setFixedHeight(kSwatch.side);
        swatch->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The text is captured by value, so each button carries its own colour and stores exactly
        // the string from swatchColors().
        connect(swatch, &QAbstractButton::clicked, this,
                [this, hex] { editSelectedLayer([&](MagazineTextLayer& layer) { layer.colorHex = hex; }); });
        // 12 apart where there is room; the gaps close first in a narrow inspector.
        if (!m_swatches.empty())
            colourRow->addSpacerItem(new QSpacerItem(kSwatchGap, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
        colourRow->addWidget(swatch);
        m_swatches.push_back(swatch);
    }
    // Takes up the spare width at the end of the row, so the swatches stay together at the leading
    // edge in a wide inspector.
    colourRow->addStretch(1);
    addSection(L10N_KEY("颜色"))->addWidget(colours);

    ui::SectionCard* place = addSection(L10N_KEY("位置"));
    m_x = layerSlider(0.05, 0.95, 0.01, text(L10N_KEY("水平")), &MagazineTextLayer::x);
    place->addRow(text(L10N_KEY("水平")), m_x);
    m_y = layerSlider(0.03, 0.97, 0.01, text(L10N_KEY("垂直")), &MagazineTextLayer::y);
    place->addRow(text(L10N_KEY("垂直")), m_y);
    m_width = layerSlider(0.1, 0.95, 0.01, text(L10N_KEY("文本宽度")), &MagazineTextLayer::width);
    place->addRow(text(L10N_KEY("文本宽度")), m_width);
}

// Makes a slider bound to one numeric field of the selected layer. The pointer to member is
// captured by value, so one handler body serves size, weight, position and width; `field` must
// name a double member of MagazineTextLayer.
ui::StepSlider* MagazineStyleTab::layerSlider(double minimum, double maximum, double step, const QString& name,
                                              double MagazineTextLayer::*field)
{
    auto* slider = stepSlider(minimum, maximum, step, name, this);
    slider->onChange = [this, field](double value) {
        editSelectedLayer([&](MagazineTextLayer& layer) { layer.*field = value; });
    };
    return slider;
}

void MagazineStyleTab::refresh(const framemodel::MagazineConfiguration& configuration)
{
    const std::optional<MagazineTextLayer> layer = configuration.selectedLayer();
    // With no selected layer there is nothing to show, so the controls keep the values they had.
    if (!layer) return;
    m_fonts->setSelection(layer->font);
    m_size->showValue(layer->size);
    m_weight->showValue(layer->weight);
    m_alignment->setSelection(int(layer->alignment));
    for (std::size_t i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setChosen(swatchColors()[i] == layer->colorHex); // exact text: letter case counts
    m_x->showValue(layer->x);
    m_y->showValue(layer->y);
    m_width->showValue(layer->width);
}

} // namespace borealith::magazine
