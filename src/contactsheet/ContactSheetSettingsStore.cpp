/*
 * Keeps the last configuration as JSON bytes under a single key, and gives up quietly when the
 * conversion fails in either direction.
 */
#include "contactsheet/ContactSheetSettingsStore.h"

#include "platform/defaults/UserDefaults.h"

namespace borealith::contactsheet {

namespace json = platform::json;

ContactSheetConfiguration loadLastConfiguration(const platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(kLastConfigurationKey);
    if (!data) return {};
    try {
        // Parsing and conversion share one handler, so malformed bytes and well-formed JSON that
        // does not fit the configuration both end in the defaults.
        return json::parse(*data).get<ContactSheetConfiguration>();
    } catch (const json::Json::exception&) {
        return {};
    }
}

void saveLastConfiguration(const ContactSheetConfiguration& configuration, platform::UserDefaults& defaults)
{
    ContactSheetConfiguration remembered = configuration;
    remembered.title.clear();
    remembered.subtitle.clear();
    QByteArray data;
    try {
        data = json::dumpBytes(json::Json(remembered));
    } catch (const std::exception&) {
        return;
    }
    defaults.setData(kLastConfigurationKey, data);
}

} // namespace borealith::contactsheet
