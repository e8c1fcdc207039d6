#pragma once

// The font families as chips in their groups (Latin, Chinese, Japanese, Korean): each chip shows
// the family's sample in its own face over its name, on the chip background; the selected chip
// is tinted. Choosing a chip calls onSelect and changes nothing by itself.

#include "l10n/AppLanguage.h"
#include "framemodel/TextFontFamily.h"
#include "ui/look/DynamicColor.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <map>

class QAbstractButton;

namespace borealith::magazine {

// The family's face for on-screen chips, sized in logical pixels like the rest of the chrome.
QFont chipFont(framemodel::TextFontFamily family, double pixelSize, framemodel::FontWeight weight);

class TextFontGrid : public QWidget {
public:
    TextFontGrid(ui::DynamicColor chipBackground, ui::DynamicColor selectionTint, l10n::AppLanguage language,
                 QWidget* parent = nullptr);

    // Marks the chip of `family`; never calls onSelect.
    void setSelection(framemodel::TextFontFamily family);
    framemodel::TextFontFamily selection() const { return m_selection; }
    QAbstractButton* chip(framemodel::TextFontFamily family) const { return m_chips.at(family); }

    std::function<void(framemodel::TextFontFamily)> onSelect;

private:
    framemodel::TextFontFamily m_selection = framemodel::TextFontFamily::notoSansCJK;
    std::map<framemodel::TextFontFamily, QAbstractButton*> m_chips;
};

} // namespace borealith::magazine
