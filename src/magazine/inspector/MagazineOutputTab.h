#pragma once

// The output tab of the magazine inspector: the cover's shape.

#include "magazine/inspector/MagazineInspectorTab.h"

namespace borealith::ui {
class SegmentedPicker;
}

namespace borealith::magazine {

class MagazineOutputTab : public MagazineInspectorTab {
public:
    MagazineOutputTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;

    ui::SegmentedPicker* ratioPicker() const { return m_ratio; }

private:
    ui::SegmentedPicker* m_ratio = nullptr;
};

} // namespace borealith::magazine
