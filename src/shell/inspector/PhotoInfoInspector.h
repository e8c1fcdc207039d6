#pragma once

// The inspector pane's content while one photo is open on the stage without framing: its file,
// EXIF and source sections (PhotoInfo). Showing a photo asks the library to read its metadata;
// the rows follow the library's changes to the photo. An id the library does not know shows
// "照片不可用".
//
// The rows are built only while the pane is on show: the stage changes the photo on every page
// turn, mostly with the pane closed, and building a page of labels costs more than the turn. A
// pane shown again builds them afresh for the photo, language and metadata of that moment.
//
//   inspector->setPhotoID(stagePhotoID);

#include "platform/observation/ObservationToken.h"
#include "platform/tasks/CancellationToken.h"

#include <QScrollArea>
#include <QUuid>

#include <optional>

class QVBoxLayout;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::shell {

class PhotoInfoInspector : public QScrollArea {
    Q_OBJECT
public:
    explicit PhotoInfoInspector(browser::LibraryModel& model, QWidget* parent = nullptr);
    ~PhotoInfoInspector() override;

    // Shows the photo and starts reading its metadata (cancelling a read for another photo).
    void setPhotoID(const QUuid& id);
    const QUuid& photoID() const { return m_photoID; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Follows the photo with the rows while they are on show.
    void followPhoto();
    void render();

    browser::LibraryModel& m_model;
    QUuid m_photoID;
    bool m_hasPhoto = false;
    platform::CancellationToken m_metadataLoad;
    QWidget* m_content;
    QVBoxLayout* m_rows;
    // Armed while the rows are on show.
    std::optional<platform::ObservationToken> m_token;
};

} // namespace borealith::shell
