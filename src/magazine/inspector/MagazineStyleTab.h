#pragma once

// The style tab of the magazine inspector: font pairings for the whole cover, the font library
// for the selected layer, and that layer's size, weight, alignment, colour and position.

#include "magazine/inspector/MagazineInspectorTab.h"

#include <vector>

namespace borealith::ui {
class ColorSwatch;
class SegmentedPicker;
class StepSlider;
} // namespace borealith::ui

namespace borealith::magazine {

class FontPairChip;
class TextFontGrid;

class MagazineStyleTab : public MagazineInspectorTab {
public:
    MagazineStyleTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;

    // The swatch colours, in the order of swatches().
    static const std::vector<QString>& swatchColors();

    FontPairChip* pairChip(framemodel::MagazineFontPair pair) const { return m_pairs[std::size_t(pair)]; }
    TextFontGrid* fontGrid() const { return m_fonts; }
    ui::StepSlider* sizeSlider() const { return m_size; }
    ui::StepSlider* weightSlider() const { return m_weight; }
    ui::SegmentedPicker* alignmentPicker() const { return m_alignment; }
    const std::vector<ui::ColorSwatch*>& swatches() const { return m_swatches; }
    ui::StepSlider* xSlider() const { return m_x; }
    ui::StepSlider* ySlider() const { return m_y; }
    ui::StepSlider* widthSlider() const { return m_width; }

private:
    ui::StepSlider* layerSlider(double minimum, double maximum, double step, const QString& name,
                                double framemodel::MagazineTextLayer::*field);

    std::vector<FontPairChip*> m_pairs;
    TextFontGrid* m_fonts = nullptr;
    ui::StepSlider* m_size = nullptr;
    ui::StepSlider* m_weight = nullptr;
    ui::SegmentedPicker* m_alignment = nullptr;
    std::vector<ui::ColorSwatch*> m_swatches;
    ui::StepSlider* m_x = nullptr;
    ui::StepSlider* m_y = nullptr;
    ui::StepSlider* m_width = nullptr;
};

} // namespace borealith::magazine
