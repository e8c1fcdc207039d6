#pragma once

// The style tab of the magazine inspector: font pairings for the whole cover, the font library
// for the selected layer, and that layer's size, weight, alignment, colour and position.

#include "magazine/inspector/MagazineInspectorTab.h"

#include <vector>

namespace borealith::magazine {

class ColorSwatchButton;
class FontPairChip;
class SegmentedPicker;
class StepSlider;
class TextFontGrid;

class MagazineStyleTab : public MagazineInspectorTab {
public:
    MagazineStyleTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;

    // The swatch colours, in order.
    static const std::vector<QString>& swatchColors();

    FontPairChip* pairChip(framemodel::MagazineFontPair pair) const { return m_pairs[std::size_t(pair)]; }
    TextFontGrid* fontGrid() const { return m_fonts; }
    StepSlider* sizeSlider() const { return m_size; }
    StepSlider* weightSlider() const { return m_weight; }
    SegmentedPicker* alignmentPicker() const { return m_alignment; }
    const std::vector<ColorSwatchButton*>& swatches() const { return m_swatches; }
    StepSlider* xSlider() const { return m_x; }
    StepSlider* ySlider() const { return m_y; }
    StepSlider* widthSlider() const { return m_width; }

private:
    StepSlider* layerSlider(double minimum, double maximum, double step, const QString& name,
                            double framemodel::MagazineTextLayer::*field);

    std::vector<FontPairChip*> m_pairs;
    TextFontGrid* m_fonts = nullptr;
    StepSlider* m_size = nullptr;
    StepSlider* m_weight = nullptr;
    SegmentedPicker* m_alignment = nullptr;
    std::vector<ColorSwatchButton*> m_swatches;
    StepSlider* m_x = nullptr;
    StepSlider* m_y = nullptr;
    StepSlider* m_width = nullptr;
};

} // namespace borealith::magazine
