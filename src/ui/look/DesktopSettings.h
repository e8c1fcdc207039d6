#pragma once

// What the desktop tells the app about its look, read from the XDG desktop portal's settings
// (org.freedesktop.portal.Settings) and kept current through its SettingChanged signal:
//
// - the light or dark preference, "color-scheme" of "org.freedesktop.appearance" (none when the
//   desktop states none, or when no portal answers);
// - whether animations are on, "enable-animations" of "org.gnome.desktop.interface" (on when
//   nothing answers). Animations off is the desktop's "reduce motion".
//
//   connect(&DesktopSettings::shared(), &DesktopSettings::changed, this, &Window::reapply);
//   const auto dark = DesktopSettings::shared().colorScheme();
//
// Main thread only.

#include "ui/look/Appearance.h"

#include <QObject>
#include <QVariant>

#include <optional>

class QDBusVariant;

namespace borealith::ui {

class DesktopSettings : public QObject {
    Q_OBJECT
public:
    // The process-wide settings, read from the portal on first use.
    static DesktopSettings& shared();

    std::optional<Appearance> colorScheme() const { return m_colorScheme; }
    bool animationsEnabled() const { return m_animationsEnabled; }

    // Replaces what the desktop said (tests, and runs that must not depend on the desktop).
    void setForTesting(std::optional<Appearance> colorScheme, bool animationsEnabled);

    // The portal's value of "color-scheme": 1 prefers dark, 2 prefers light, anything else none.
    static std::optional<Appearance> colorSchemeFromPortal(const QVariant& value);
    // A portal answer unwrapped from the variants it may be nested in.
    static QVariant unwrapped(QVariant value);

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    DesktopSettings();
    void readFromPortal();
    void apply(const QString& group, const QString& key, const QVariant& value);

    std::optional<Appearance> m_colorScheme;
    bool m_animationsEnabled = true;
};

} // namespace borealith::ui
