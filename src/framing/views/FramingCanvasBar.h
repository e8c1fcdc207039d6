#pragma once

// The floating pill of view controls over the framing stage: "适合" (fit), "200%" (hint Z),
// "对比原图" (hint \, held to compare), a divider, and the black, grey and white backdrop
// swatches. The bar handles the backdrop choice itself (stored in the preferences; a second
// click on the stored swatch goes back to following the appearance); the owner sets what the
// three text buttons do and their active states.
//
//   bar->fitButton()->setOnClick([stage] { stage->setZoom(1); });
//   bar->compareButton()->setOnHold([stage](bool held) { stage->setComparing(held); });
//   bar->setOnBackdropChange([stage] { stage->updateBackdropColor(); });
//
// Main thread only.

#include "l10n/AppLanguage.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace borealith::ui {
class BackdropSwatch;
class BarTextButton;
} // namespace borealith::ui

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::framing {

class FramingCanvasBar : public QWidget {
    Q_OBJECT
public:
    // The choice is stored in `defaults` (the standard user defaults when none).
    explicit FramingCanvasBar(platform::UserDefaults* defaults = nullptr, QWidget* parent = nullptr);

    ui::BarTextButton* fitButton() const { return m_fitButton; }
    ui::BarTextButton* zoomButton() const { return m_zoomButton; }
    ui::BarTextButton* compareButton() const { return m_compareButton; }
    const std::vector<ui::BackdropSwatch*>& swatches() const { return m_swatches; }

    void setOnBackdropChange(std::function<void()> callback) { m_onBackdropChange = std::move(callback); }
    // Marks fit or 200 % as the zoom the stage shows.
    void setZoom(double zoom);
    // Names the buttons and the swatches in `language` (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);

    void updateChosenSwatch();
    void chooseBackdrop(ui::BackdropSwatch* swatch);

protected:
    void changeEvent(QEvent* event) override;

private:
    platform::UserDefaults& m_defaults;
    ui::BarTextButton* m_fitButton;
    ui::BarTextButton* m_zoomButton;
    ui::BarTextButton* m_compareButton;
    std::vector<ui::BackdropSwatch*> m_swatches;
    std::function<void()> m_onBackdropChange;
};

} // namespace borealith::framing
