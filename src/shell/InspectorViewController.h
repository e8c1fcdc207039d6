#pragma once

// The right-hand pane of the main window. Its content follows what the user does: the framing
// inspector while a photo or a selection is being framed, the photo's information while one
// photo is open on the stage, the library's information otherwise.
//
//   auto* inspector = new InspectorViewController(model);
//   inspector->setFramingInspectorFactory([](auto session) { return new FramingInspector(session); });

#include "platform/observation/ObservationToken.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::framing {
class FramingSession;
}

namespace borealith::shell {

class LibraryInfoInspector;
class PhotoInfoInspector;

class InspectorViewController : public QWidget {
    Q_OBJECT
public:
    // Makes the framing inspector of a session; until one is given, framing shows the photo's
    // information.
    using FramingInspectorFactory = std::function<QWidget*(std::shared_ptr<framing::FramingSession>)>;

    explicit InspectorViewController(browser::LibraryModel& model, QWidget* parent = nullptr);
    ~InspectorViewController() override;

    void setFramingInspectorFactory(FramingInspectorFactory factory);

    // The content shown now.
    QWidget* currentContent() const;
    LibraryInfoInspector* libraryInfo() const { return m_libraryInfo; }
    PhotoInfoInspector* photoInfo() const { return m_photoInfo; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    browser::LibraryModel& m_model;
    FramingInspectorFactory m_framingInspectorFactory;
    QStackedLayout* m_stack;
    LibraryInfoInspector* m_libraryInfo;
    PhotoInfoInspector* m_photoInfo;
    QWidget* m_framingInspector = nullptr;
    const framing::FramingSession* m_framingInspectorSession = nullptr;
    std::optional<platform::ObservationToken> m_token;
};

} // namespace borealith::shell
