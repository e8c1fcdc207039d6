#pragma once

// A round swatch of the framing canvas bar that picks the stage's backdrop: the kit's colour
// swatch with a 13-pixel disc of the backdrop's grey, ringed in ink while it is the chosen one.
// The owner sets `chosen` and stores the choice (storeBackdrop).
//
//   auto* swatch = new BackdropSwatch(Backdrop::gray, bar);    // "canvas-backdrop-gray"
//   swatch->setOnClick([this] { choose(Backdrop::gray); });
//   swatch->setChosen(effectiveBackdrop(appearanceOf(bar)) == Backdrop::gray);
//
// Its name ("黑色底", "中灰底", "白色底" in the current language) is its tooltip and accessible
// name. 22 wide, 26 high. Main thread only.

#include "l10n/AppLanguage.h"
#include "ui/look/CanvasBackdrop.h"
#include "ui/controls/ColorSwatch.h"

#include <functional>

namespace borealith::ui {

class BackdropSwatch : public ColorSwatch {
    Q_OBJECT
public:
    explicit BackdropSwatch(Backdrop backdrop, QWidget* parent = nullptr);

    Backdrop backdrop() const { return m_backdrop; }
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }
    // Names the swatch in `language` (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);

    QSize sizeHint() const override { return {22, 26}; }

private:
    Backdrop m_backdrop;
    std::function<void()> m_onClick;
};

} // namespace borealith::ui
