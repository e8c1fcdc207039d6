#pragma once

// The framing workspace's chrome around the stage: the stage header over it, the canvas bar
// floating over its foot, and the template strip and the filmstrip under it, all wired to one
// framing session. The stage itself is its owner's (the window shell's): the workspace lays it
// out in its middle and asks the owner, through Actions, to step, zoom and compare; the owner
// tells it when the stage's photo or zoom changed (updateChrome) and renders the framed preview
// the stage shows. The strip reloads from an observation of the session.
//
//   auto* workspace = new FramingWorkspace(session, stage, actions, pane);
//   workspace->updateChrome(stage->context(), stage->currentPhoto(), stage->zoomScale());
//
// Main thread only.

#include "framing/views/StageView.h"
#include "platform/observation/ObservationToken.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;

namespace borealith::framing {

class FramingCanvasBar;
class FramingFilmstripView;
class FramingSession;
class StageHeaderView;
class TemplateStripView;

class FramingWorkspace : public QWidget {
    Q_OBJECT
public:
    // What the chrome asks of the stage's owner.
    struct Actions {
        std::function<void(int)> step; // by a count of photos
        std::function<void(double)> setZoom; // fit (1) and 200 % (2)
        std::function<void()> toggleZoom;
        std::function<void(bool)> compare; // held
        std::function<void()> backdropChanged;
        std::function<bool(QKeyEvent*)> key; // keys the strip did not take
        std::function<void(QKeyEvent*)> keyUp; // every key the strips let go of
        std::function<void()> done; // "完成": back to viewing the photo
        std::function<void()> library; // "返回图库": framing ends and the stage closes
        std::function<void()> info; // the inspector button
    };

    // Frames with `session` around `stage` (laid out in the middle, not owned: the owner takes
    // it back by reparenting it before the workspace goes).
    FramingWorkspace(std::shared_ptr<FramingSession> session, QWidget* stage, Actions actions,
                     StageView::ImageLoader thumbnails = {}, QWidget* parent = nullptr);
    ~FramingWorkspace() override;

    FramingSession& session() const { return *m_session; }
    StageHeaderView* header() const { return m_header; }
    FramingCanvasBar* canvasBar() const { return m_canvasBar; }
    TemplateStripView* templateStrip() const { return m_strip; }
    FramingFilmstripView* filmstrip() const { return m_filmstrip; }

    // The fonts of the chrome: the header, the canvas bar, the template strip and the filmstrip
    // (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts();

    // The band at the stage's foot the canvas bar covers: the stage's bottom inset.
    double stageBottomInset() const;
    // The stage's photos, position and zoom changed.
    void updateChrome(const StageView::Context& context, const std::optional<photo::PhotoAsset>& current, double zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void wireBars(StageView::ImageLoader thumbnails);
    void placeCanvasBar();
    void applyLanguage();
    void applyStatus();

    std::shared_ptr<FramingSession> m_session;
    QWidget* m_stage;
    Actions m_actions;
    StageHeaderView* m_header;
    FramingCanvasBar* m_canvasBar;
    TemplateStripView* m_strip;
    FramingFilmstripView* m_filmstrip;
    int m_shownIndex = 0; // the stage's position in its photos
    int m_shownCount = 0;
    QList<QUuid> m_shownPhotoIDs;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::framing
