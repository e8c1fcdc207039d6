#pragma once

// The user's preferences, each kept in user defaults under its own key. All are read, with
// their defaults and normalisations, at creation (nothing is written back then); each setter
// stores the value, notifies observers when it changed, and writes it to user defaults at once,
// changed or not. Main thread only.
//
// The export size and quality are held to the ranges the export uses, on read and on write:
// a long edge of 0 (the photo's own size) or -1 (the custom one), else 512…15000 pixels; a
// custom long edge of 512…15000; a quality of 0.72…1.

#include "appcore/AppAppearance.h"
#include "l10n/AppLanguage.h"
#include "appcore/UpdateChannel.h"
#include "framemodel/ExportConfiguration.h"
#include "framemodel/ExportFormat.h"
#include "platform/observation/Observable.h"

#include <QStringList>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::appcore {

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

    // `systemLanguages` decides the language while the user has not chosen one.
    explicit AppPreferences(platform::UserDefaults& defaults,
                            const QStringList& systemLanguages = l10n::systemPreferredLanguages());

    AppPreferences(const AppPreferences&) = delete;
    AppPreferences& operator=(const AppPreferences&) = delete;

    platform::UserDefaults& defaults() const { return m_defaults; }

    l10n::AppLanguage language() const { return m_language.get(); }
    void setLanguage(l10n::AppLanguage value);
    AppAppearance appearance() const { return m_appearance.get(); }
    void setAppearance(AppAppearance value);
    bool preferSystemRAWDecode() const { return m_preferSystemRAWDecode.get(); }
    void setPreferSystemRAWDecode(bool value);
    bool unknownRAWShowsPreview() const { return m_unknownRAWShowsPreview.get(); }
    void setUnknownRAWShowsPreview(bool value);
    bool keepLastFrame() const { return m_keepLastFrame.get(); }
    void setKeepLastFrame(bool value);
    bool automaticUpdates() const { return m_automaticUpdates.get(); }
    void setAutomaticUpdates(bool value);
    UpdateChannel updateChannel() const { return m_updateChannel.get(); }
    void setUpdateChannel(UpdateChannel value);
    framemodel::ExportFormat exportFormat() const { return m_exportFormat.get(); }
    void setExportFormat(framemodel::ExportFormat value);
    // Pixels; 0 = the photo's own size, -1 = exportCustomLongEdge.
    qint64 exportLongEdge() const { return m_exportLongEdge.get(); }
    void setExportLongEdge(qint64 value);
    qint64 exportCustomLongEdge() const { return m_exportCustomLongEdge.get(); }
    void setExportCustomLongEdge(qint64 value);
    double exportQuality() const { return m_exportQuality.get(); }
    void setExportQuality(double value);
    framemodel::MetadataExportPolicy metadataExportPolicy() const { return m_metadataExportPolicy.get(); }
    void setMetadataExportPolicy(framemodel::MetadataExportPolicy value);

    // The normalisations, shared by reading and writing.
    static qint64 normalizedLongEdge(qint64 value);
    static qint64 normalizedCustomLongEdge(qint64 value);
    static double normalizedQuality(double value);

private:
    void read(const QStringList& systemLanguages);

    platform::UserDefaults& m_defaults;
    platform::Observable<l10n::AppLanguage> m_language{l10n::AppLanguage::english};
    platform::Observable<AppAppearance> m_appearance{AppAppearance::system};
    platform::Observable<bool> m_preferSystemRAWDecode{true};
    platform::Observable<bool> m_unknownRAWShowsPreview{true};
    platform::Observable<bool> m_keepLastFrame{true};
    platform::Observable<bool> m_automaticUpdates{true};
    platform::Observable<UpdateChannel> m_updateChannel{UpdateChannel::beta};
    platform::Observable<framemodel::ExportFormat> m_exportFormat{framemodel::ExportFormat::jpeg};
    platform::Observable<qint64> m_exportLongEdge{kDefaultExportLongEdge};
    platform::Observable<qint64> m_exportCustomLongEdge{kDefaultExportCustomLongEdge};
    platform::Observable<double> m_exportQuality{kDefaultExportQuality};
    platform::Observable<framemodel::MetadataExportPolicy> m_metadataExportPolicy{
        framemodel::MetadataExportPolicy::removeLocation};
};

} // namespace borealith::appcore
