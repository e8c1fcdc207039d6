#include "platform/launch/ApplicationInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>
#include <QVariantMap>

namespace borealith::platform {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
// The keys of the platform data GLib and KDE applications pass along.
const QString kActivationToken = QStringLiteral("activation-token");
const QString kStartupID = QStringLiteral("desktop-startup-id");
// A running app answers at once; one that takes longer than this is stuck, and the launch that
// asks must not hang with it.
constexpr int kHandOverTimeoutMs = 10000;

QVariantMap platformDataOf(const ApplicationInstance::Request& request)
{
    QVariantMap data;
    if (!request.activationToken.isEmpty()) data.insert(kActivationToken, request.activationToken);
    if (!request.startupID.isEmpty()) data.insert(kStartupID, request.startupID);
    return data;
}

ApplicationInstance::Request requestOf(const QStringList& uris, const QVariantMap& platformData)
{
    ApplicationInstance::Request request;
    // Only local files can be imported; another address names nothing the library can hold.
    for (const QString& uri : uris) {
        const QUrl url(uri);
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) request.paths << url.toLocalFile();
    }
    request.activationToken = platformData.value(kActivationToken).toString();
    request.startupID = platformData.value(kStartupID).toString();
    return request;
}

} // namespace

// The org.freedesktop.Application interface on the application's object path. The app has no
// actions of its own: an action asked for only brings the window to the front.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(ApplicationInstance* instance) : QDBusAbstractAdaptor(instance), m_instance(instance) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platformData) { m_instance->deliver(requestOf({}, platformData)); }
    void Open(const QStringList& uris, const QString& hint, const QVariantMap& platformData)
    {
        Q_UNUSED(hint);
        m_instance->deliver(requestOf(uris, platformData));
    }
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
    {
        Q_UNUSED(name);
        Q_UNUSED(parameter);
        m_instance->deliver(requestOf({}, platformData));
    }

private:
    ApplicationInstance* m_instance;
};

ApplicationInstance::ApplicationInstance(QDBusConnection bus, QString id) : m_bus(std::move(bus)), m_id(std::move(id))
{
    new ApplicationAdaptor(this);
}

ApplicationInstance::~ApplicationInstance()
{
    if (!m_registered) return;
    m_bus.unregisterService(m_id);
    m_bus.unregisterObject(objectPath(m_id));
}

QString ApplicationInstance::objectPath(const QString& id)
{
    QString path = id;
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return QLatin1Char('/') + path;
}

ApplicationInstance::Request ApplicationInstance::launchRequest(QStringList paths,
                                                                const QProcessEnvironment& environment)
{
    Request request;
    request.paths = std::move(paths);
    request.activationToken = environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    request.startupID = environment.value(QStringLiteral("DESKTOP_STARTUP_ID"));
    return request;
}

ApplicationInstance::Claim ApplicationInstance::claim(const Request& request)
{
    if (!m_bus.isConnected() || !m_bus.interface()) return Claim::primary;
    // The object is there before the name is, so a launch that sees the name finds it.
    if (!m_registered && !m_bus.registerObject(objectPath(m_id), this, QDBusConnection::ExportAdaptors))
        return Claim::primary;
    // Two launches at once: the one that loses the name hands over to the one that won it, and
    // when that one has just gone the name is free to take again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto reply = m_bus.interface()->registerService(m_id, QDBusConnectionInterface::DontQueueService,
                                                              QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) break; // a bus that cannot register names: run on our own
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_registered = true;
            return Claim::primary;
        }
        if (handOver(request)) {
            m_bus.unregisterObject(objectPath(m_id));
            return Claim::handedOver;
        }
        if (m_bus.interface()->isServiceRegistered(m_id)) {
            m_bus.unregisterObject(objectPath(m_id));
            return Claim::failed;
        }
    }
    m_bus.unregisterObject(objectPath(m_id));
    return Claim::primary;
}

bool ApplicationInstance::handOver(const Request& request)
{
    QDBusMessage call;
    if (request.paths.isEmpty()) {
        call = QDBusMessage::createMethodCall(m_id, objectPath(m_id), kInterface, QStringLiteral("Activate"));
        call << platformDataOf(request);
    } else {
        QStringList uris;
        for (const QString& path : request.paths) uris << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        call = QDBusMessage::createMethodCall(m_id, objectPath(m_id), kInterface, QStringLiteral("Open"));
        call << uris << QString() << platformDataOf(request);
    }
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void ApplicationInstance::deliver(Request request)
{
    if (m_onRequest) m_onRequest(request);
}

} // namespace borealith::platform

#include "ApplicationInstance.moc"
