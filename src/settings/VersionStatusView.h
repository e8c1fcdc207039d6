#pragma once

// One status line for the outcome of the version store's check, as the settings window's
// general page shows it: not checked yet, checking, up to date, a newer version with its notes,
// or the failure message. Release notes are text; an http or https address in a note (bare, or
// as "[text](address)") can be clicked and opens in the browser.

#include "l10n/AppLanguage.h"
#include "updates/VersionCheckState.h"

#include <QColor>
#include <QWidget>

class QVBoxLayout;

namespace borealith::settings {

class VersionStatusView : public QWidget {
public:
    explicit VersionStatusView(QWidget* parent = nullptr);

    void setState(const updates::VersionCheckState& state, l10n::AppLanguage language);
    const updates::VersionCheckState& state() const { return m_state; }

    // A note as rich text: escaped, with its web links made clickable in `linkColour`.
    static QString noteHtml(const QString& note, const QColor& linkColour);

private:
    void clear();

    updates::VersionCheckState m_state;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace borealith::settings
