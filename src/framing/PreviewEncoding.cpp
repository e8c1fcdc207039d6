/*
 * Turns a configuration into length-prefixed JSON fields: first everything but the per-template
 * entries, then the key and bytes of each entry in map order. The frame and magazine overloads
 * each keep a static table of encoded entries that lasts between calls, while the sequence
 * overload encodes its whole value every time.
 */
#include "framing/PreviewEncoding.h"

#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "platform/json/Json.h"
#include "platform/tasks/MainThread.h"

#include <map>

namespace borealith::framing {

namespace {

// A value that cannot be encoded gives empty bytes, which appendField() still writes as a field of
// length zero.
QByteArray encodedOrEmpty(const platform::json::Json& value)
{
    try {
        return platform::json::dumpBytes(value);
    } catch (const platform::json::EncodingError&) {
        return {};
    }
}

// The last entry encoded for each key, with its bytes.
template <class Key, class Value>
class EncodedEntries {
public:
    const QByteArray& bytes(const Key& key, const Value& value)
    {
        auto [kept, added] = m_kept.try_emplace(key);
        // A new slot holds a default value and no bytes. Without the check of `added`, a value
        // equal to the default would match it and return those empty bytes.
        if (added || !(kept->second.value == value))
            kept->second = Kept{value, encodedOrEmpty(platform::json::Json(value))};
        return kept->second.bytes;
    }

private:
    struct Kept {
        Value value;
        QByteArray bytes;
    };
    std::map<Key, Kept> m_kept;
};

// The configuration without its entries, then each entry's key and bytes.
template <class Configuration, class Map>
QByteArray withEntries(const Configuration& configuration, Map Configuration::*entries,
                       EncodedEntries<typename Map::key_type, typename Map::mapped_type>& kept)
{
    // The tables passed in as `kept` are shared by all calls and have no lock.
    platform::assertMainThread();
    Configuration rest = configuration;
    (rest.*entries).clear();
    QByteArray buffer;
    appendField(buffer, encodedOrEmpty(platform::json::Json(rest)));
    for (const auto& [key, value] : configuration.*entries) {
        appendField(buffer, encodedOrEmpty(platform::json::Json(key)));
        appendField(buffer, kept.bytes(key, value));
    }
    return buffer;
}

} // namespace

void appendField(QByteArray& buffer, const QByteArray& field)
{
    // The prefix is eight bytes in the machine's own byte order. "ab", "c" gets lengths 2 and 1,
    // "a", "bc" gets 1 and 2, so the two lists differ.
    const qint64 size = field.size();
    buffer.append(reinterpret_cast<const char*>(&size), sizeof size);
    buffer.append(field);
}

QByteArray previewEncoding(const framemodel::FrameConfiguration& configuration)
{
    static EncodedEntries<framemodel::FramePreset, framemodel::FrameTemplateOptions> kept;
    return withEntries(configuration, &framemodel::FrameConfiguration::optionsByPreset, kept);
}

QByteArray previewEncoding(const framemodel::SequenceConfiguration& configuration)
{
    return encodedOrEmpty(platform::json::Json(configuration));
}

QByteArray previewEncoding(const framemodel::MagazineConfiguration& configuration)
{
    static EncodedEntries<framemodel::MagazineTemplate, std::vector<framemodel::MagazineTextLayer>> kept;
    return withEntries(configuration, &framemodel::MagazineConfiguration::layersByTemplate, kept);
}

} // namespace borealith::framing
