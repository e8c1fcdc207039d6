#pragma once

// The stage of the content pane, on which one photo is viewed or framed: opening it over the
// library and closing it back into it, stepping through its photos, its header, framing mode
// and the framing workspace around it, the framed preview it shows and the editing done on it
// (its menu, moving the photo in its frame and a cover's text layers).
//
// The content pane owns it and lends it a widget to live in; the stage asks the pane only for
// what the library side knows (the photos shown, where a tile sits) through `Pane`. The stage
// keeps the model's staged photo, stage zoom and framing session in step with what it shows.
//
// The work is split by topic:
//   StageController.cpp   opening, closing, stepping, the header and the stage's handlers
//   StageFraming.cpp      framing mode and its workspace
//   StageEditing.cpp      the stage's menu, drags and hit tests
//   StagePreview.cpp      the framed preview renders
// Main thread only.

#include "platform/observation/ObservationToken.h"
#include "platform/tasks/CancellationToken.h"
#include "shell/stage/EndedSessionDraft.h"
#include "shell/stage/StageGeometry.h"
#include "shell/stage/StageHost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace borealith::browser {
class LibraryModel;
} // namespace borealith::browser

namespace borealith::photo {
struct PhotoAsset;
} // namespace borealith::photo

namespace borealith::framing {
class FramingSession;
class FramingWorkspace;
class StageHeaderView;
} // namespace borealith::framing

namespace borealith::shell {

class StageController : public QObject {
    Q_OBJECT
public:
    // Makes the framing session of `targets` showing `current`.
    using SessionFactory =
        std::function<std::shared_ptr<framing::FramingSession>(const QList<QUuid>& targets, const QUuid& current)>;

    // What the stage needs of the pane it lies in. Every member is set by the pane.
    struct Pane {
        // The photos the library shows, in order: the stage opens among them.
        std::function<QList<QUuid>()> shownPhotoIDs;
        // Where a photo's tile sits in the library, for the stage to fly from and back to.
        std::function<std::optional<StageHost::CloseTarget>(const QUuid& photoID)> closeTarget;
        // The stage covers the library (true) or has left it.
        std::function<void(bool covered)> setLibraryCovered;
        // Lays the pane's floating views out again (the stage's among them, through layout()).
        std::function<void()> relayout;
        // The stage's header or workspace came or went: the pane's own chrome follows.
        std::function<void()> chromeChanged;
        // The stage has flown back and is hidden: the library takes the keyboard again.
        std::function<void()> closed;
    };

    // `host` is owned by the controller (the framing stage view when none is given); the stage
    // and its chrome live in `pane`. The session factory must be set.
    StageController(browser::LibraryModel& model, SessionFactory makeSession, StageHost* host, QWidget& pane,
                    Pane paneHooks);
    ~StageController() override;

    // The height of the band at the top of the pane that the stage's header (and the library's)
    // takes.
    static constexpr int bandHeight = 52;

    StageHost& host() const { return *m_host; }
    bool isOpen() const { return m_host->isPresented(); }
    // The stage's own header while a photo is viewed.
    framing::StageHeaderView* header() const { return m_header; }
    // The framing chrome around the stage while framing: built on the idle turn after framing
    // opens (none before).
    framing::FramingWorkspace* workspace() const { return m_workspace; }
    // True while the stage's header or the framing workspace covers the top of the pane.
    bool coversPaneTop() const;
    // Places the stage (or the workspace around it) and its header band in the pane.
    void layout();

    // Opens the stage on one of the shown photos (refused while open), flying from `from`.
    void open(const QUuid& photoID, std::optional<QRectF> from, std::optional<QImage> image);
    // Closes the stage: the first close only hides an inspector the stage opened.
    void close();
    // Closes the stage whoever opened the inspector.
    void leave();
    void step(int count);
    bool isInspectorOpenedFromStage() const { return m_inspectorOpenedFromStage; }
    void setInspectorOpenedFromStage(bool opened) { m_inspectorOpenedFromStage = opened; }
    // The stage header's info button: shows or hides the inspector, remembering it was this.
    void toggleInspectorFromStage();
    // Zoom of the open stage, animated.
    void setZoom(double zoom);

    // Framing mode.
    void enterFraming(const QList<QUuid>& targets, const QUuid& photoID);
    void exitFraming();
    void toggleFraming();

    // The stage's menu, laid out by the shell; none until it is set, and none without a known
    // photo on the stage.
    void setMenuProvider(std::function<std::unique_ptr<QMenu>(QWidget* parent)> provider);
    std::unique_ptr<QMenu> makeMenu();
    // Hit test and drags on the framed preview (points normalised to it).
    std::optional<QRectF> elementRect(QPointF point);
    bool beginDrag(QPointF point);
    void moveDrag(QPointF translation);
    void endDrag();
    void cancelDrag();
    void centerPhoto();
    // A text layer chosen in the magazine inspector: the stage outlines it, as a click on it
    // would. The stage and the inspector share one selection, the cover's selected role.
    void outlineChosenTextLayer(framemodel::MagazineTextRole role);

    // Where the photo sits in the session's current mode (centred when none is stored), and
    // storing one (none when within a ten-thousandth of the centre).
    static framemodel::FramePhotoPosition currentPhotoPosition(const framing::FramingSession& session);
    static void setCurrentPhotoPosition(framing::FramingSession& session, framemodel::FramePhotoPosition position);

    // Geometry of the last applied preview render.
    const std::optional<StagePhotoSlot>& photoSlot() const { return m_photoSlot; }
    QSizeF canvasSize() const { return m_canvasSize; }
    // Where a text layer of the last rendered cover sits, normalised to the preview.
    std::optional<QRectF> textLayerRect(framemodel::MagazineTextRole role) const;

private:
    void buildHeader();
    void wireHost();
    void armTokens();

    // Opening and closing (StageController.cpp).
    void present(const QList<QUuid>& context, int index, std::optional<QRectF> from, std::optional<QImage> image);
    void setChromeShown(bool shown);
    void indexChanged(const QUuid& photoID);
    void zoomChanged(double zoom);
    void applyLanguage();
    void applyHeader();
    void applyExitRequest();

    // Framing (StageFraming.cpp).
    void setStageLayout(QSizeF margin, double bottomInset);
    void buildWorkspace(const std::shared_ptr<framing::FramingSession>& session);
    void showWorkspace(const std::shared_ptr<framing::FramingSession>& session);
    void hideWorkspace();
    void updateWorkspaceChrome();
    void applyFramingPreview();

    // The framed preview (StagePreview.cpp).
    void requestPreview(framing::FramingSession& session, const photo::PhotoAsset& photo);
    void applyPreview(std::optional<QImage> image, std::optional<composition::FramePhotoViewport> viewport,
                      TextLayerFrames textLayers);
    void applyOutline();

    // Text layers of a magazine preview (StageEditing.cpp).
    std::optional<framemodel::MagazineTextRole> hitTextRole(QPointF point) const;
    void selectTextRole(framemodel::MagazineTextRole role, framing::FramingSession& session);
    // Asks the magazine inspector to show the chosen layer's text with the keyboard in it: each
    // press or drag that began on a text layer asks once, when it ends.
    static void requestTextFocus(framing::FramingSession& session);
    void showOutline(std::optional<QRectF> outline);

    browser::LibraryModel& m_model;
    SessionFactory m_makeSession;
    QWidget& m_pane;
    Pane m_paneHooks;
    std::function<std::unique_ptr<QMenu>(QWidget* parent)> m_menuProvider;
    std::unique_ptr<StageHost> m_ownedHost;
    StageHost* m_host;
    QWidget* m_band; // opaque, behind the header
    framing::StageHeaderView* m_header;
    framing::FramingWorkspace* m_workspace = nullptr; // while framing
    bool m_workspaceWaits = false;                     // framing opened, its workspace not yet built

    bool m_inspectorOpenedFromStage = false;
    qint64 m_lastExitRequest = 0;
    bool m_sidebarWasVisibleBeforeFraming = true;
    bool m_inspectorWasVisibleBeforeFraming = false;

    // The framed preview and what the stage's editing reads of it.
    platform::CancellationToken m_previewTask;
    std::optional<std::size_t> m_previewKey;
    std::optional<StagePhotoSlot> m_photoSlot;
    TextLayerFrames m_textLayers;
    QSizeF m_canvasSize;
    std::optional<framemodel::MagazineTextRole> m_selectedRole;
    // The drag in progress: the photo's position or the text layer when it started.
    std::optional<framemodel::FramePhotoPosition> m_photoDragStart;
    std::optional<framemodel::MagazineTextLayer> m_textDragStart;

    std::vector<platform::ObservationToken> m_tokens;
    // The draft of the session framing last ended, written once the stage is still.
    EndedSessionDraft m_endedDraft{[this] { return m_host->isFlying(); }};
};

} // namespace borealith::shell
