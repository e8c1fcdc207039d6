// Editing on the stage while framing: its context menu, the hover and selection of a cover's
// text layers, moving the photo in its frame and a text layer on the cover.

#include "shell/stage/StageController.h"

#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "library/PhotoLibraryStore.h"

#include <QMenu>

namespace borealith::shell {

namespace {
using framemodel::EditorMode;
using framemodel::FramePhotoPosition;
} // namespace

// Turns presses and drags on the framed preview into edits of the framing session. beginDrag()
// picks a text layer or the photo and keeps its starting value, moveDrag() works out each new
// place from that start, and endDrag() or cancelDrag() drops it. Hit tests and outlines use the
// text frames and canvas size of the last applied render, so they follow what is on screen. The
// session's mode decides whether the magazine or the frame configuration is read and written.
FramePhotoPosition StageController::currentPhotoPosition(const framing::FramingSession& session)
{
    const auto& stored = session.mode() == EditorMode::magazine ? session.magazine().photoPosition
                                                                : session.configuration().photoPosition;
    return stored.value_or(FramePhotoPosition{});
}

void StageController::setCurrentPhotoPosition(framing::FramingSession& session, FramePhotoPosition position)
{
    // A position close enough to the centre is stored as none, which currentPhotoPosition() reads
    // back as the default position.
    const auto stored = storedPhotoPosition(position);
    if (session.mode() == EditorMode::magazine)
        session.editMagazine([&](framemodel::MagazineConfiguration& magazine) { magazine.photoPosition = stored; });
    else
        session.editConfiguration([&](framemodel::FrameConfiguration& frame) { frame.photoPosition = stored; });
}

void StageController::setMenuProvider(std::function<std::unique_ptr<QMenu>(QWidget* parent)> provider)
{
    m_menuProvider = std::move(provider);
}

std::unique_ptr<QMenu> StageController::makeMenu()
{
    const auto staged = m_model.stagePhotoID();
    // The provider is tested as well, since calling an empty std::function throws.
    if (!staged || !m_model.stores().library->photo(*staged) || !m_menuProvider) return nullptr;
    return m_menuProvider(&m_pane);
}

void StageController::centerPhoto()
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    setCurrentPhotoPosition(*session, {});
    session->commitUndoCheckpoint(); // one undo step at once
}

std::optional<framemodel::MagazineTextRole> StageController::hitTextRole(QPointF point) const
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    // Text layers can be hit only in magazine mode, so in other modes a press goes straight on to
    // the photo.
    if (!session || session->mode() != EditorMode::magazine) return std::nullopt;
    return shell::hitTextRole(point, session->magazine().currentLayers(), m_textLayers, m_canvasSize);
}

std::optional<QRectF> StageController::elementRect(QPointF point)
{
    const auto role = hitTextRole(point);
    if (!role) return std::nullopt;
    return textLayerRect(*role);
}

void StageController::selectTextRole(framemodel::MagazineTextRole role, framing::FramingSession& session)
{
    // Choosing the role that is already selected makes no edit of the magazine.
    if (session.magazine().selectedRole != role)
        session.editMagazine([role](framemodel::MagazineConfiguration& magazine) { magazine.selectedRole = role; });
    m_selectedRole = role;
    showOutline(textLayerRect(role));
    if (!m_model.isInspectorVisible()) m_model.setInspectorVisible(true);
}

std::optional<QRectF> StageController::textLayerRect(framemodel::MagazineTextRole role) const
{
    return normalizedTextLayerRect(role, m_textLayers, m_canvasSize);
}

void StageController::showOutline(std::optional<QRectF> outline)
{
    // An unchanged outline isn't set on the host again.
    if (outline != m_host->selectedOutline()) m_host->setSelectedOutline(outline);
}

void StageController::outlineChosenTextLayer(framemodel::MagazineTextRole role)
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session || session->mode() != EditorMode::magazine) return;
    // The choice already comes from the inspector, so unlike selectTextRole() this neither edits
    // the magazine nor opens the inspector.
    m_selectedRole = role;
    // A hidden layer has no frame on the cover, so no outline until it shows again.
    showOutline(textLayerRect(role));
}

bool StageController::beginDrag(QPointF point)
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return false;
    // Text is tried before the photo, so a layer lying over the photo takes the press.
    if (const auto role = hitTextRole(point)) {
        for (const auto& layer : session->magazine().currentLayers()) {
            if (layer.role != *role) continue;
            selectTextRole(*role, *session);
            // This copy stays fixed for the whole drag; moveDrag() measures from it.
            m_textDragStart = layer;
            return true;
        }
    }
    // A press that hits no text layer clears the selection, even when no photo drag follows.
    m_selectedRole.reset();
    showOutline(std::nullopt);
    if (!photoDragStarts(point, m_photoSlot)) return false;
    m_photoDragStart = currentPhotoPosition(*session);
    return true;
}

void StageController::moveDrag(QPointF translation)
{
    const std::shared_ptr<framing::FramingSession> session = m_model.framing();
    if (!session) return;
    if (m_textDragStart) {
        const QSizeF canvas = m_canvasSize;
        // The translation is the total since the drag began, as a fraction of the canvas, so
        // repeated calls don't add up. On a canvas of 800 by 1000, (0.1, 0.05) moves the layer 80
        // across and 50 down from its start.
        const framemodel::MagazineTextLayer moved = m_textDragStart->moved(
            QPointF(translation.x() * canvas.width(), translation.y() * canvas.height()), canvas);
        session->editMagazine([&](framemodel::MagazineConfiguration& magazine) {
            std::vector<framemodel::MagazineTextLayer> layers = magazine.currentLayers();
            for (auto& layer : layers)
                if (layer.role == moved.role) {
                    layer = moved;
                    break;
                }
            // The whole list is written back under the current template, so the layers of other
            // templates stay as they are.
            magazine.layersByTemplate[magazine.templ] = std::move(layers);
        });
        return;
    }
    // Without a start position or a rendered photo slot there is nothing to measure the drag
    // against.
    if (!m_photoSlot || !m_photoDragStart) return;
    setCurrentPhotoPosition(*session, draggedPhotoPosition(*m_photoDragStart, translation, *m_photoSlot));
}

void StageController::endDrag()
{
    m_photoDragStart.reset();
    // Noted before the reset, which would lose what kind of drag it was. Both starts are dropped
    // even if framing has ended, so none is left over for the next drag.
    const bool text = m_textDragStart.has_value();
    m_textDragStart.reset();
    const auto& session = m_model.framing();
    if (!session) return;
    session->commitUndoCheckpoint(); // one step per drag
    // A text layer moved is a text layer chosen: the inspector shows its text, ready to type.
    if (text) requestTextFocus(*session);
}

void StageController::cancelDrag()
{
    m_photoDragStart.reset();
    // A cancelled photo drag ends here; only a press that began on text goes on to the inspector.
    if (!m_textDragStart) return;
    m_textDragStart.reset();
    // A click on a text layer selects it and asks the inspector to focus its text.
    if (const auto& session = m_model.framing()) requestTextFocus(*session);
}

void StageController::requestTextFocus(framing::FramingSession& session)
{
    // Counting up makes each request a new value, so asking twice for the same layer still shows
    // as a change, such as 4 to 5.
    session.setMagazineFocusRequest(session.magazineFocusRequest() + 1);
}

} // namespace borealith::shell
