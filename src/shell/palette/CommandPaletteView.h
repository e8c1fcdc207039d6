#pragma once

// The content of the command palette: a search field over the ranked list of commands. Typing
// re-ranks the list and puts the selection back on the first row; Down and Up move it (never
// wrapping), Return runs the selected command, Escape cancels, and a click on a row runs that
// row's command whatever is selected. The rows read the translated title; their tooltip is the
// subtitle, with the shortcut after it when there is one.
//
//   auto* view = new CommandPaletteView(commands, [](const PaletteCommand& c) { c.run(); },
//                                       [panel] { panel->close(); });
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "shell/palette/PaletteCommand.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QSpacerItem;
class QLineEdit;
class QListWidget;

namespace borealith::shell {

class CommandPaletteView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize size{440, 360};

    // Its texts and the commands' titles are written in `language`.
    CommandPaletteView(std::vector<PaletteCommand> commands, std::function<void(const PaletteCommand&)> onRun,
                       std::function<void()> onCancel, l10n::AppLanguage language, QWidget* parent = nullptr);

    QString query() const;
    int selection() const { return m_selection; }
    const std::vector<PaletteCommand>& ranked() const { return m_ranked; }
    QLineEdit* searchField() const { return m_field; }
    QListWidget* results() const { return m_results; }
    // Shown instead of the list when nothing matches.
    QLabel* emptyLabel() const { return m_empty; }

    // The tooltip of a row: the subtitle, then one space and the shortcut when there is one.
    static QString rowTooltip(const PaletteCommand& command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    l10n::AppLanguage m_language;
    void queryChanged();
    void setSelection(int selection);
    void submit();
    void runRow(int row);
    void refill();

    std::vector<PaletteCommand> m_commands;
    std::vector<PaletteCommand> m_ranked;
    std::function<void(const PaletteCommand&)> m_onRun;
    std::function<void()> m_onCancel;
    int m_selection = 0;
    QLineEdit* m_field;
    QListWidget* m_results;
    QLabel* m_empty;
    QSpacerItem* m_emptySpacing = nullptr;
    QBoxLayout* m_body = nullptr;
};

} // namespace borealith::shell
