#include "appcore/AppPreferences.h"

#include "platform/defaults/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace borealith::appcore {

namespace {

using platform::UserDefaults;

const QString kLanguage = QStringLiteral("language");
const QString kAppearance = QStringLiteral("appearance");
const QString kPreferSystemRAWDecode = QStringLiteral("preferSystemRAWDecode");
const QString kUnknownRAWShowsPreview = QStringLiteral("unknownRAWShowsPreview");
const QString kKeepLastFrame = QStringLiteral("keepLastFrame");
const QString kAutomaticUpdates = QStringLiteral("automaticUpdates");
const QString kUpdateChannel = QStringLiteral("updateChannel");
const QString kExportFormat = QStringLiteral("exportFormat");
const QString kExportLongEdge = QStringLiteral("exportLongEdge");
const QString kExportCustomLongEdge = QStringLiteral("exportCustomLongEdge");
const QString kExportQuality = QStringLiteral("exportQuality");
const QString kMetadataExportPolicy = QStringLiteral("metadataExportPolicy");

// The stored text as a case of E (exact raw value), else `fallback`.
template <class E>
E readEnum(const UserDefaults& defaults, const QString& key, E fallback)
{
    if (auto text = defaults.stringValue(key)) {
        if (auto value = platform::json::enumFromRaw<E>(*text)) return *value;
    }
    return fallback;
}

template <class E>
void writeEnum(UserDefaults& defaults, const QString& key, E value)
{
    defaults.setString(key, QString::fromUtf8(platform::json::rawValue(value).data()));
}

} // namespace

AppPreferences::AppPreferences(UserDefaults& defaults, const QStringList& systemLanguages) : m_defaults(defaults)
{
    read(systemLanguages);
}

void AppPreferences::read(const QStringList& systemLanguages)
{
    std::optional<l10n::AppLanguage> stored;
    if (auto text = m_defaults.stringValue(kLanguage)) stored = l10n::appLanguageFromRawValue(*text);
    m_language.set(stored ? *stored : l10n::resolvedAppLanguage(systemLanguages));
    m_appearance.set(readEnum(m_defaults, kAppearance, AppAppearance::system));
    m_preferSystemRAWDecode.set(m_defaults.boolValue(kPreferSystemRAWDecode).value_or(true));
    m_unknownRAWShowsPreview.set(m_defaults.boolValue(kUnknownRAWShowsPreview).value_or(true));
    m_keepLastFrame.set(m_defaults.boolValue(kKeepLastFrame).value_or(true));
    m_automaticUpdates.set(m_defaults.boolValue(kAutomaticUpdates).value_or(true));
    // Only the exact text "stable" picks the stable channel.
    m_updateChannel.set(m_defaults.stringValue(kUpdateChannel) == QStringLiteral("stable") ? UpdateChannel::stable
                                                                                           : UpdateChannel::beta);
    m_exportFormat.set(readEnum(m_defaults, kExportFormat, framemodel::ExportFormat::jpeg));

    const auto longEdge = m_defaults.integerValue(kExportLongEdge);
    m_exportLongEdge.set(longEdge ? normalizedLongEdge(*longEdge) : kDefaultExportLongEdge);
    const qint64 customLongEdge = m_defaults.integerValue(kExportCustomLongEdge).value_or(0);
    m_exportCustomLongEdge.set(customLongEdge == 0 ? kDefaultExportCustomLongEdge
                                                   : normalizedCustomLongEdge(customLongEdge));
    const double quality = m_defaults.doubleValue(kExportQuality).value_or(0);
    m_exportQuality.set(quality == 0 ? kDefaultExportQuality : normalizedQuality(quality));

    m_metadataExportPolicy.set(
        readEnum(m_defaults, kMetadataExportPolicy, framemodel::MetadataExportPolicy::removeLocation));
}

qint64 AppPreferences::normalizedLongEdge(qint64 value)
{
    if (value == 0 || value == -1) return value;
    // Any other negative number has no meaning: the default size.
    if (value < 0) return kDefaultExportLongEdge;
    return std::clamp(value, kMinimumLongEdge, kMaximumLongEdge);
}

qint64 AppPreferences::normalizedCustomLongEdge(qint64 value)
{
    return std::clamp(value, kMinimumLongEdge, kMaximumLongEdge);
}

double AppPreferences::normalizedQuality(double value)
{
    if (!std::isfinite(value)) return kDefaultExportQuality;
    return std::clamp(value, kMinimumQuality, kMaximumQuality);
}

void AppPreferences::setLanguage(l10n::AppLanguage value)
{
    m_language.set(value);
    writeEnum(m_defaults, kLanguage, value);
}

void AppPreferences::setAppearance(AppAppearance value)
{
    m_appearance.set(value);
    writeEnum(m_defaults, kAppearance, value);
}

void AppPreferences::setPreferSystemRAWDecode(bool value)
{
    m_preferSystemRAWDecode.set(value);
    m_defaults.setBool(kPreferSystemRAWDecode, value);
}

void AppPreferences::setUnknownRAWShowsPreview(bool value)
{
    m_unknownRAWShowsPreview.set(value);
    m_defaults.setBool(kUnknownRAWShowsPreview, value);
}

void AppPreferences::setKeepLastFrame(bool value)
{
    m_keepLastFrame.set(value);
    m_defaults.setBool(kKeepLastFrame, value);
}

void AppPreferences::setAutomaticUpdates(bool value)
{
    m_automaticUpdates.set(value);
    m_defaults.setBool(kAutomaticUpdates, value);
}

void AppPreferences::setUpdateChannel(UpdateChannel value)
{
    m_updateChannel.set(value);
    writeEnum(m_defaults, kUpdateChannel, value);
}

void AppPreferences::setExportFormat(framemodel::ExportFormat value)
{
    m_exportFormat.set(value);
    writeEnum(m_defaults, kExportFormat, value);
}

void AppPreferences::setExportLongEdge(qint64 value)
{
    value = normalizedLongEdge(value);
    m_exportLongEdge.set(value);
    m_defaults.setInteger(kExportLongEdge, value);
}

void AppPreferences::setExportCustomLongEdge(qint64 value)
{
    value = normalizedCustomLongEdge(value);
    m_exportCustomLongEdge.set(value);
    m_defaults.setInteger(kExportCustomLongEdge, value);
}

void AppPreferences::setExportQuality(double value)
{
    value = normalizedQuality(value);
    m_exportQuality.set(value);
    m_defaults.setDouble(kExportQuality, value);
}

void AppPreferences::setMetadataExportPolicy(framemodel::MetadataExportPolicy value)
{
    m_metadataExportPolicy.set(value);
    writeEnum(m_defaults, kMetadataExportPolicy, value);
}

} // namespace borealith::appcore
