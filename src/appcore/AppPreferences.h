#pragma once

// The user's preferences, each declared once below with its key in user defaults, its value
// when nothing usable is stored, and its range (see Preference.h). All are read at creation;
// each is written back at once whenever it is set.
//
//   if (preferences.keepLastFrame()) …
//   preferences.exportQuality.set(0.9);
//   ui::bindingOf(preferences.keepLastFrame) // for a control
//
// The export size and quality are held to the ranges the export uses, on read and on write:
// a long edge of ExportConfiguration's kPhotoSizeLongEdge or kCustomLongEdge, else 512…15000 pixels; a custom
// long edge of 512…15000; a quality of 0.72…1. Main thread only.

#include "appcore/AppAppearance.h"
#include "appcore/Preference.h"
#include "appcore/UpdateChannel.h"
#include "framemodel/ExportConfiguration.h"
#include "framemodel/ExportFormat.h"
#include "l10n/AppLanguage.h"

#include <QStringList>

#include <variant>
#include <vector>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::appcore {

// Any one preference, for code that walks them all.
using AnyPreference =
    std::variant<Preference<bool>*, Preference<qint64>*, Preference<double>*, Preference<l10n::AppLanguage>*,
                 Preference<AppAppearance>*, Preference<UpdateChannel>*, Preference<framemodel::ExportFormat>*,
                 Preference<framemodel::MetadataExportPolicy>*>;

class AppPreferences {
public:
    static constexpr qint64 kDefaultExportLongEdge = 3840;
    static constexpr qint64 kDefaultExportCustomLongEdge = 5000;
    static constexpr double kDefaultExportQuality = 0.92;
    // The export's own range of long edges.
    static constexpr qint64 kMinimumLongEdge = framemodel::ExportConfiguration::kMinimumExportLongEdge;
    static constexpr qint64 kMaximumLongEdge = framemodel::ExportConfiguration::kMaximumExportLongEdge;
    static constexpr double kMinimumQuality = 0.72;
    static constexpr double kMaximumQuality = 1.0;

    // `systemLanguages` decides the language while the user has not chosen one (or chose one
    // that is not shipped).
    explicit AppPreferences(platform::UserDefaults& defaults,
                            const QStringList& systemLanguages = l10n::systemPreferredLanguages());
    AppPreferences(const AppPreferences&) = delete;
    AppPreferences& operator=(const AppPreferences&) = delete;

    platform::UserDefaults& defaults() const { return m_defaults; }
    // Every preference, in the order declared.
    const std::vector<AnyPreference>& all() const { return m_all; }

    // The normalisations, shared by reading and writing.
    static qint64 normalizedLongEdge(qint64 value);
    static qint64 normalizedCustomLongEdge(qint64 value);
    static double normalizedQuality(double value);

private:
    // What each preference is made with; it registers itself in `all()`.
    struct Registry {
        AppPreferences& owner;
        platform::UserDefaults& defaults() const { return owner.m_defaults; }
        template <class T>
        void add(Preference<T>* preference) const
        {
            owner.m_all.emplace_back(preference);
        }
    };

    platform::UserDefaults& m_defaults;
    std::vector<AnyPreference> m_all;
    Registry m_registry{*this};
    const l10n::AppLanguage m_systemLanguage;

public:
    // A language no longer shipped, stored by an older version, reads as where it leads.
    Preference<l10n::AppLanguage> language{
        m_registry, QStringLiteral("language"), {m_systemLanguage, nullptr, false, &l10n::isShipped}};
    Preference<AppAppearance> appearance{m_registry, QStringLiteral("appearance"), {AppAppearance::system}};
    Preference<bool> preferSystemRAWDecode{m_registry, QStringLiteral("preferSystemRAWDecode"), {true}};
    Preference<bool> unknownRAWShowsPreview{m_registry, QStringLiteral("unknownRAWShowsPreview"), {true}};
    Preference<bool> keepLastFrame{m_registry, QStringLiteral("keepLastFrame"), {true}};
    Preference<bool> automaticUpdates{m_registry, QStringLiteral("automaticUpdates"), {true}};
    // Only the exact text "stable" picks the stable channel.
    Preference<UpdateChannel> updateChannel{m_registry, QStringLiteral("updateChannel"), {UpdateChannel::beta}};
    Preference<framemodel::ExportFormat> exportFormat{
        m_registry, QStringLiteral("exportFormat"), {framemodel::ExportFormat::jpeg}};
    // Pixels, or the photo's own size or the custom long edge (ExportConfiguration).
    Preference<qint64> exportLongEdge{
        m_registry, QStringLiteral("exportLongEdge"), {kDefaultExportLongEdge, &normalizedLongEdge}};
    Preference<qint64> exportCustomLongEdge{m_registry,
                                            QStringLiteral("exportCustomLongEdge"),
                                            {kDefaultExportCustomLongEdge, &normalizedCustomLongEdge, true}};
    Preference<double> exportQuality{
        m_registry, QStringLiteral("exportQuality"), {kDefaultExportQuality, &normalizedQuality, true}};
    Preference<framemodel::MetadataExportPolicy> metadataExportPolicy{
        m_registry, QStringLiteral("metadataExportPolicy"), {framemodel::MetadataExportPolicy::removeLocation}};
};

} // namespace borealith::appcore
