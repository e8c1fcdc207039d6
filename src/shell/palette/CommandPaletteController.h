#pragma once

// Shows the command palette over a main window: a small floating panel inside the window (so it
// belongs to the window's accessibility tree), centred on it and 110 pixels below its top edge,
// that closes as soon as a command runs (before the command starts), on Escape, on a click
// outside it, when the focus leaves it or when the window loses focus. Each presentation builds
// a new palette, so no query or selection survives a close; closing gives the focus back to
// where it was.
//
//   if (palette.isShown()) palette.closePalette();
//   else palette.presentPalette(window(), makePaletteCommands(), preferences.language());
//
// One per shell, for the shell's whole life. Main thread only.

#include "shell/palette/CommandPaletteView.h"
#include "shell/palette/PaletteCommand.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace borealith::shell {

class CommandPaletteController : public QObject {
    Q_OBJECT
public:
    CommandPaletteController() = default;
    ~CommandPaletteController() override;

    // Closes any palette shown by this controller, then shows a new one over the window of
    // `parentWindow`.
    void presentPalette(QWidget* parentWindow, std::vector<PaletteCommand> commands, l10n::AppLanguage language);
    // Closes the palette if one is shown; safe to call repeatedly.
    void closePalette();
    bool isShown() const;

    // The palette's panel and its content while shown, else null.
    QWidget* panel() const { return m_panel; }
    CommandPaletteView* view() const { return m_view; }

    // Where the panel goes in a window whose rectangle is `windowRect`.
    static QPoint panelOrigin(const QRect& windowRect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePanel();

    QPointer<QWidget> m_panel;
    QPointer<CommandPaletteView> m_view;
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_focusBefore;
};

} // namespace borealith::shell
