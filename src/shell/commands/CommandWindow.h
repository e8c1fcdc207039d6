#pragma once

// The window as its commands see it: the few things a command asks of the window that no model
// holds (the stage, the browser's thumbnails, the panes and dialogs it opens). The shell answers
// for its split view; a test answers with a fake.
//
//   class ShellCommandWindow : public CommandWindow { bool isStageOpen() const override { … } … };
//   WindowCommands commands(shellWindow, model, history, updates);
//
// Main thread only.

#include <QList>
#include <QUuid>

class QWidget;

namespace borealith::shell {

class CommandWindow {
public:
    virtual ~CommandWindow() = default;

    // The widget whose keys run the commands, and over which their dialogs open.
    virtual QWidget* widget() const = 0;

    // The stage.
    virtual bool isStageOpen() const = 0;
    virtual void openStage(const QUuid& photo) = 0;
    virtual void stepStage(int count) = 0;
    // Back to the library: the stage closes, and the inspector it opened stays as it is.
    virtual void closeStage() = 0;
    // Out of the stage at once, before the photos are shown another way.
    virtual void leaveStage() = 0;
    // Starts framing the photo on the stage, or ends it.
    virtual void toggleFraming() = 0;
    virtual void finishFraming() = 0;
    virtual void centerPhoto() = 0;

    // The browser.
    virtual bool hasFailedThumbnail(const QUuid& photo) const = 0;
    virtual void reloadThumbnail(const QUuid& photo) = 0;
    // The photo wall's scale in the spatial modes (1 is 100 %).
    virtual double wallScale() const = 0;

    // Panes and dialogs.
    virtual void openContactSheet(const QList<QUuid>& photos) = 0;
    // What Escape does when nothing else took it: closes the inspector, ends selecting.
    virtual void dismiss() = 0;
    virtual void openSettings() = 0;
    virtual void importFromPanel() = 0;
    virtual void togglePalette() = 0;
};

} // namespace borealith::shell
