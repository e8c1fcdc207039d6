#pragma once

// The photo tab of the magazine inspector: how the cover is edited on the canvas, the photo's
// zoom with its presets, and its offset, with a reset of both.

#include "magazine/inspector/MagazineInspectorTab.h"

class QAbstractButton;
class QLabel;

namespace borealith::ui {
class StepSlider;
}

namespace borealith::magazine {

class MagazinePhotoTab : public MagazineInspectorTab {
public:
    MagazinePhotoTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;
    // The symbols the tab draws, for warming up.
    static QList<ui::SymbolUse> symbols();

    ui::StepSlider* scaleSlider() const { return m_scale; }
    QLabel* scalePercent() const { return m_percent; }
    ui::StepSlider* horizontalSlider() const { return m_horizontal; }
    ui::StepSlider* verticalSlider() const { return m_vertical; }
    QAbstractButton* resetButton() const { return m_reset; }

private:
    ui::StepSlider* m_scale = nullptr;
    QLabel* m_percent = nullptr;
    ui::StepSlider* m_horizontal = nullptr;
    ui::StepSlider* m_vertical = nullptr;
    QAbstractButton* m_reset = nullptr;
};

} // namespace borealith::magazine
