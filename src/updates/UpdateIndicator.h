#pragma once

// The small update button of the main window's sidebar: a download arrow when an update is
// available, a progress ring while it downloads (a spinner while the size is unknown), a check
// mark when it is ready to install, and a spinner while it installs. Hidden while nothing is
// pending and while a check runs. 28 × 28 pixels; its tooltip and accessible name say what a
// click does. The accessible identifier is "sidebar-update".
//
// The sidebar creates one, places it, and follows the updater:
//
//   auto* indicator = new updates::UpdateIndicator(sidebar);
//   m_tokens.emplace_back([=] { indicator->apply(updater.phase()); });
//   indicator->onClick = [&] { updater.checkForUpdates(versionStore, preferences.updateChannel()); };
//
// It shows phases and knows nothing else about updates.

#include "updates/UpdatePhase.h"

#include "l10n/AppLanguage.h"

#include <QAbstractButton>

#include <functional>

class QVariantAnimation;

namespace borealith::updates {

class UpdateIndicator : public QAbstractButton {
public:
    explicit UpdateIndicator(QWidget* parent = nullptr);

    // Run by a click released inside the indicator and by the accessible press action.
    std::function<void()> onClick;

    void apply(const UpdatePhase& phase, l10n::AppLanguage language);

    QSize sizeHint() const override { return {28, 28}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // What is drawn, for tests.
    enum class Glyph { arrow, check, ring, spinner };
    Glyph glyph() const { return m_glyph; }
    // The drawn share of the ring: 0.02…1 for progress, 0.28 for the spinner.
    double strokeEnd() const { return m_strokeEnd; }
    bool isSpinning() const;

    // " 46%": the percent suffix of a download's text (halves away from zero).
    static QString percentSuffix(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSymbol(Glyph glyph);
    void showProgress(std::optional<double> fraction);

    Glyph m_glyph = Glyph::arrow;
    double m_strokeEnd = 0;
    double m_rotation = 0; // degrees, the spinner's turn
    QVariantAnimation* m_spin = nullptr;
};

} // namespace borealith::updates
