#pragma once

// The photo tab of the magazine inspector: how the cover is edited on the canvas, the photo's
// zoom with its presets, and its offset, with a reset of both.

#include "magazine/inspector/MagazineInspectorTab.h"

class QAbstractButton;
class QLabel;

namespace borealith::magazine {

class StepSlider;

class MagazinePhotoTab : public MagazineInspectorTab {
public:
    MagazinePhotoTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;

    StepSlider* scaleSlider() const { return m_scale; }
    QLabel* scalePercent() const { return m_percent; }
    StepSlider* horizontalSlider() const { return m_horizontal; }
    StepSlider* verticalSlider() const { return m_vertical; }
    QAbstractButton* resetButton() const { return m_reset; }

private:
    StepSlider* m_scale = nullptr;
    QLabel* m_percent = nullptr;
    StepSlider* m_horizontal = nullptr;
    StepSlider* m_vertical = nullptr;
    QAbstractButton* m_reset = nullptr;
};

} // namespace borealith::magazine
