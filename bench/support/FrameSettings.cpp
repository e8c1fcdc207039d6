#include "FrameSettings.h"

#include "framemodel/FrameTemplateOptions.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <exception>
#include <string>

namespace borealith::bench {

namespace {

using framemodel::FrameConfiguration;
using framemodel::FrameTemplateOptions;
using platform::json::Json;

// Configuration keys that its JSON leaves out while they are unset.
constexpr std::string_view kOptionalConfigurationKeys[] = {"photoPosition",  "signature",     "dateFormat",
                                                           "showsMakerLogo", "signatureFont", "captionFont"};
// Keys --set leaves alone: the preset comes from --preset, the options through their own keys.
constexpr std::string_view kReservedKeys[] = {"preset", "optionsByPreset"};

template <class Range>
bool contains(const Range& range, std::string_view key)
{
    return std::find(std::begin(range), std::end(range), key) != std::end(range);
}

// The ways `value` may be meant for a field that now holds `current`: as written for text, else
// as JSON (numbers, true/false, objects), and as text again for an unset field of unknown type.
std::vector<Json> candidateValues(const Json* current, const std::string& value)
{
    if (current && current->is_string()) return {Json(value)};
    std::vector<Json> candidates;
    Json parsed = Json::parse(value, nullptr, false);
    if (!parsed.is_discarded()) candidates.push_back(std::move(parsed));
    if (!current || current->is_null()) candidates.push_back(Json(value));
    return candidates;
}

// Sets `key` in `object` and decodes it as T, trying each reading of the value; the reason of
// the last failure when none decodes.
template <class T>
std::optional<QString> decodeWith(Json object, const std::string& key, const std::string& value, T& out)
{
    const auto found = object.find(key);
    const Json* current = found != object.end() ? &*found : nullptr;
    QString reason = QStringLiteral("not a value of its type");
    for (Json& candidate : candidateValues(current, value)) {
        object[key] = std::move(candidate);
        try {
            out = object.get<T>();
            return std::nullopt;
        } catch (const std::exception& error) {
            reason = QString::fromUtf8(error.what());
        }
    }
    return reason;
}

std::optional<QString> applyOne(FrameConfiguration& configuration, framemodel::FramePreset preset,
                                const QString& setting)
{
    const qsizetype equals = setting.indexOf(u'=');
    if (equals <= 0) return QStringLiteral("--set %1: expected KEY=VALUE").arg(setting);
    const std::string key = setting.left(equals).toStdString();
    const std::string value = setting.mid(equals + 1).toStdString();
    const QString named = QString::fromStdString(key);

    if (contains(kReservedKeys, key)) return QStringLiteral("--set %1: %2 cannot be set here").arg(setting, named);
    const Json stored = configuration;
    if (stored.contains(key) || contains(kOptionalConfigurationKeys, key)) {
        FrameConfiguration changed;
        if (auto reason = decodeWith(stored, key, value, changed))
            return QStringLiteral("--set %1: bad value for %2: %3").arg(setting, named, *reason);
        configuration = std::move(changed);
        return std::nullopt;
    }
    if (contains(FrameTemplateOptions::fieldNames(), key)) {
        FrameTemplateOptions options;
        if (auto reason = decodeWith(Json(configuration.options(preset)), key, value, options))
            return QStringLiteral("--set %1: bad value for %2: %3").arg(setting, named, *reason);
        configuration.optionsByPreset[preset] = std::move(options);
        return std::nullopt;
    }
    return QStringLiteral("--set %1: unknown key %2 (neither a frame setting nor a template option)")
        .arg(setting, named);
}

} // namespace

std::optional<QString> applyFrameSettings(FrameConfiguration& configuration, framemodel::FramePreset preset,
                                          const QStringList& settings)
{
    for (const QString& setting : settings)
        if (auto error = applyOne(configuration, preset, setting)) return error;
    return std::nullopt;
}

} // namespace borealith::bench
