#pragma once

// The settings window's list of pages: one row per page in two groups, the selected row drawn
// in ink, Up and Down arrows moving the selection, and the running version at the bottom.

#include "l10n/AppLanguage.h"
#include "settings/SettingsDestination.h"

#include <QWidget>

#include <functional>
#include <map>

class QAbstractButton;
class QLabel;

namespace borealith::settings {

class SettingsSidebar : public QWidget {
public:
    explicit SettingsSidebar(QWidget* parent = nullptr);

    // Called when a row click or an arrow key picks a page.
    std::function<void(SettingsDestination)> onSelect;

    void setSelection(SettingsDestination destination);
    void retranslate(l10n::AppLanguage language, const QString& version);

    QAbstractButton* row(SettingsDestination destination) const { return m_rows.at(destination); }

    QSize sizeHint() const override { return {208, 500}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::map<SettingsDestination, QAbstractButton*> m_rows;
    SettingsDestination m_selection = SettingsDestination::general;
    QLabel* m_footer = nullptr;
};

} // namespace borealith::settings
