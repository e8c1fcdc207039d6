#pragma once

// The framing workspace in one widget: the stage header over the stage, the canvas bar floating
// over the stage's foot, and the template strip and the filmstrip under it, all wired to one
// framing session. The stage shows the session's framed preview, re-rendered whenever
// previewSignature() or the source image changes, and holds the source image for comparing;
// the strip reloads from an observation of the session; the filmstrip steps the stage through
// the photos being browsed. The window shell hosts it in its content pane and answers the
// callbacks below (leaving framing, the inspector, favourites).
//
//   auto* workspace = new FramingWorkspace(session, browsingIDs, currentIndex, {}, pane);
//   workspace->setOnDone([this] { exitFraming(); });
//
// Main thread only.

#include "composition/PositionableFrameImage.h"
#include "framing/views/StageView.h"
#include "platform/observation/ObservationToken.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace borealith::composition {
class PhotoSlotInteraction;
}

namespace borealith::framing {

class FramingCanvasBar;
class FramingFilmstripView;
class FramingSession;
class StageHeaderView;
class TemplateStripView;

class FramingWorkspace : public QWidget {
    Q_OBJECT
public:
    // How photos and thumbnails are decoded; the shared image loader when empty.
    struct Loaders {
        StageView::ImageLoader image;
        StageView::ImageLoader thumbnail;
    };

    // Frames with `session`, the stage stepping through `browsingIDs` from `index` (the
    // session's targets when the list is empty).
    FramingWorkspace(std::shared_ptr<FramingSession> session, QList<QUuid> browsingIDs, int index, Loaders loaders = {},
                     QWidget* parent = nullptr);
    ~FramingWorkspace() override;

    FramingSession& session() const { return *m_session; }
    StageView* stage() const { return m_stage; }
    StageHeaderView* header() const { return m_header; }
    FramingCanvasBar* canvasBar() const { return m_canvasBar; }
    TemplateStripView* templateStrip() const { return m_strip; }
    FramingFilmstripView* filmstrip() const { return m_filmstrip; }

    // "完成" on the header, Escape on the stage and the back button.
    void setOnDone(std::function<void()> onDone) { m_onDone = std::move(onDone); }
    void setOnInfoRequest(std::function<void()> onInfo) { m_onInfo = std::move(onInfo); }

    // The framed preview on the stage now (null before the first render).
    QImage stagePreviewImage() const;
    // Re-renders the stage preview now instead of on the next turn of the event loop.
    void renderPreviewNow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void wireStage(Loaders loaders);
    void wireBars(Loaders loaders);
    void observeSession();
    void placeCanvasBar();
    void stepTo(const QUuid& photoID);
    void updateChrome();
    void schedulePreview();
    void renderPreview();
    int previewLongEdge() const;
    bool beginPhotoDrag(QPointF point);
    void movePhotoDrag(QPointF offset);
    void endPhotoDrag();
    std::optional<QRectF> photoSlotRect() const;

    std::shared_ptr<FramingSession> m_session;
    StageHeaderView* m_header;
    StageView* m_stage;
    FramingCanvasBar* m_canvasBar;
    TemplateStripView* m_strip;
    FramingFilmstripView* m_filmstrip;
    std::function<void()> m_onDone;
    std::function<void()> m_onInfo;

    std::vector<platform::ObservationToken> m_tokens;
    bool m_previewScheduled = false;
    std::optional<quint64> m_renderedKey;
    QImage m_previewImage;
    QSize m_previewCanvas;
    std::optional<composition::FramePhotoViewport> m_viewport;
    std::unique_ptr<composition::PhotoSlotInteraction> m_slot;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace borealith::framing
