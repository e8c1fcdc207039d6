#pragma once

// The right-hand pane of the main window. Its content follows what the user does: the framing
// inspector while a photo or a selection is being framed, the photo's information while one
// photo is open on the stage, the library's information otherwise. While framing, the export's
// notice ("已导出到 …", or why it stopped) appears as an alert over the window, offering to show
// the written files in the file manager.
//
//   auto* inspector = new InspectorViewController(model);
//   inspector->setFramingInspectorFactory([](auto session) { return new FramingInspector(session); });

#include "platform/observation/ObservationToken.h"

#include <QMessageBox>
#include <QPointer>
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
    // A framing session's inspector is built on a turn of its own, after the window has painted
    // the workspace that framing opened: true until then. Read inside an observation, it follows
    // the framing session.
    bool buildsFramingInspectorLater() const;
    // The alert of the framing session's export notice, while one is shown.
    QMessageBox* noticeAlert() const { return m_noticeAlert; }
    LibraryInfoInspector* libraryInfo() const { return m_libraryInfo; }
    PhotoInfoInspector* photoInfo() const { return m_photoInfo; }

Q_SIGNALS:
    void framingInspectorBuilt();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Build { nextTurn, now };
    void choose(Build build = Build::nextTurn);
    void buildWaitingFramingInspector();
    // Shows the framing session's export notice as an alert over the window, while it has one.
    void showExportNotice();

    browser::LibraryModel& m_model;
    FramingInspectorFactory m_framingInspectorFactory;
    QStackedLayout* m_stack;
    LibraryInfoInspector* m_libraryInfo;
    PhotoInfoInspector* m_photoInfo;
    QWidget* m_framingInspector = nullptr;
    const framing::FramingSession* m_framingInspectorSession = nullptr;
    std::optional<platform::ObservationToken> m_token;
    std::optional<platform::ObservationToken> m_noticeToken;
    QPointer<QMessageBox> m_noticeAlert;
    QString m_noticeShown;
    bool m_choiceWaitsForHide = false;
};

} // namespace borealith::shell
