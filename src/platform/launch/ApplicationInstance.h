#pragma once

// One running app per user session, as desktop applications are: the first launch owns the
// application's name on the session bus and answers the desktop's org.freedesktop.Application
// interface there; a later launch hands its files and folders (or only a wish to be shown) to
// that one and ends, having written nothing. Two windows on one library would each write its
// folder list, recipes, drafts and canvas layout, and the last writer would win.
//
//   ApplicationInstance instance;
//   if (instance.claim(request) == ApplicationInstance::Claim::handedOver) return 0;
//   instance.setOnRequest([&](const ApplicationInstance::Request& request) { … });
//
// Without a session bus the app runs on its own. Requests arrive on the thread that made the
// instance (the main thread, in the app).

#include <QDBusConnection>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace borealith::platform {

class ApplicationInstance : public QObject {
    Q_OBJECT
public:
    // The application's id: its bus name, the name of its desktop entry and of its icon.
    static inline const QString applicationID = QStringLiteral("app.borealith.Borealith");

    // What one launch asks of the running app.
    struct Request {
        QStringList paths; // absolute; empty: only show the window
        // The desktop's permission to bring a window to the front (Wayland's activation token,
        // X11's startup id), handed on from the launch that asks.
        QString activationToken;
        QString startupID;
        friend bool operator==(const Request&, const Request&) = default;
    };

    enum class Claim {
        primary, // this process runs the app (also when there is no bus to claim the name on)
        handedOver, // a running app took the request: this process ends
        failed, // a running app holds the name but did not answer
    };

    explicit ApplicationInstance(QDBusConnection bus = QDBusConnection::sessionBus(), QString id = applicationID);
    ~ApplicationInstance() override;

    // Takes the application's name, or hands `request` to the process that holds it.
    Claim claim(const Request& request);
    // Answers the requests of later launches and of the desktop; runs on the main thread.
    void setOnRequest(std::function<void(const Request&)> onRequest) { m_onRequest = std::move(onRequest); }

    // The request of this launch: its paths and the activation it was given in `environment`'s
    // XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID.
    static Request launchRequest(QStringList paths, const QProcessEnvironment& environment);

    // The object path that belongs to `id` ("app.borealith.Borealith" → "/app/borealith/Borealith").
    static QString objectPath(const QString& id);

private:
    friend class ApplicationAdaptor;
    void deliver(Request request);
    bool handOver(const Request& request);

    QDBusConnection m_bus;
    QString m_id;
    bool m_registered = false;
    std::function<void(const Request&)> m_onRequest;
};

} // namespace borealith::platform
