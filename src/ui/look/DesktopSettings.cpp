/*
 * Reads two look settings from the desktop portal over D-Bus and then follows the portal's change
 * signal. The first shared() call does the blocking reads and subscribes; later values arrive in
 * onSettingChanged(). Both routes strip nested variants with unwrapped() and store through
 * apply(), which decides which keys and types count. After start-up, changed() is emitted only
 * when a stored value differs from before.
 */
#include "ui/look/DesktopSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace borealith::ui {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kEnableAnimations = QStringLiteral("enable-animations");
// A desktop without a portal must not hold up the first window.
constexpr int kReadTimeoutMs = 400;
} // namespace

DesktopSettings& DesktopSettings::shared()
{
    // Never deleted, so the reference handed out stays valid until the process ends, even while
    // other statics are being destroyed.
    static DesktopSettings* settings = [] {
        auto* created = new DesktopSettings;
        created->readFromPortal();
        return created;
    }();
    return *settings;
}

DesktopSettings::DesktopSettings() = default;

void DesktopSettings::readFromPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the defaults stand (no colour scheme, animations on) and nothing is
    // subscribed.
    if (!bus.isConnected()) return;
    for (const auto& [group, key] : {std::pair{kAppearanceGroup, kColorScheme}, {kInterfaceGroup, kEnableAnimations}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
        call << group << key;
        // Blocks the calling thread for up to 400 ms per key, so a portal that hangs costs about
        // 800 ms in all.
        const QDBusMessage reply = bus.call(call, QDBus::Block, kReadTimeoutMs);
        // An error for one key leaves its default in place and the loop goes on; only a missing
        // service ends it early.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            apply(group, key, unwrapped(reply.arguments().first()));
        else if (reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))
            break; // no portal at all: the other key will not answer either
    }
    // The break above leaves just the loop, so the subscription is made even when no portal
    // answered.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void DesktopSettings::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The signal also reports settings that apply() ignores, so the pair is compared before and
    // after. A "color-scheme" going from 0 to 3 means no preference both times and emits nothing.
    const auto before = std::pair{m_colorScheme, m_animationsEnabled};
    apply(group, key, unwrapped(value.variant()));
    if (before != std::pair{m_colorScheme, m_animationsEnabled}) Q_EMIT changed();
}

void DesktopSettings::apply(const QString& group, const QString& key, const QVariant& value)
{
    // A "color-scheme" of the wrong type resets the preference to none, while an
    // "enable-animations" that is not a bool keeps the former value.
    if (group == kAppearanceGroup && key == kColorScheme) {
        m_colorScheme = colorSchemeFromPortal(value);
    } else if (group == kInterfaceGroup && key == kEnableAnimations && value.typeId() == QMetaType::Bool) {
        m_animationsEnabled = value.toBool();
    }
}

void DesktopSettings::setForTesting(std::optional<Appearance> colorScheme, bool animationsEnabled)
{
    const bool differs = colorScheme != m_colorScheme || animationsEnabled != m_animationsEnabled;
    m_colorScheme = colorScheme;
    m_animationsEnabled = animationsEnabled;
    if (differs) Q_EMIT changed();
}

std::optional<Appearance> DesktopSettings::colorSchemeFromPortal(const QVariant& value)
{
    // The type is checked first because toLongLong() also converts bools and text: true or "1"
    // would otherwise count as dark.
    switch (value.typeId()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
    case QMetaType::LongLong: break;
    default: return std::nullopt; // not a number: no stated preference
    }
    const qlonglong scheme = value.toLongLong();
    if (scheme == 1) return Appearance::dark;
    if (scheme == 2) return Appearance::light;
    return std::nullopt;
}

// Peels at most four layers and returns a plain value untouched. A doubly wrapped 1 takes two
// passes and comes out as the number 1.
QVariant DesktopSettings::unwrapped(QVariant value)
{
    // Read answers "v", which older portals wrap once more.
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>() && value.typeId() == qMetaTypeId<QDBusVariant>();
         ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace borealith::ui
