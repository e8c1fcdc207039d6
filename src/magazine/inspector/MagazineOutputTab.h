#pragma once

// The output tab of the magazine inspector: the cover's shape.

#include "magazine/inspector/MagazineInspectorTab.h"

namespace borealith::magazine {

class SegmentedPicker;

class MagazineOutputTab : public MagazineInspectorTab {
public:
    MagazineOutputTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;

    SegmentedPicker* ratioPicker() const { return m_ratio; }

private:
    SegmentedPicker* m_ratio = nullptr;
};

} // namespace borealith::magazine
