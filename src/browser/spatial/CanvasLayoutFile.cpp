#include "browser/spatial/CanvasLayoutFile.h"

#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/json/DepthLimit.h"
#include "platform/json/Json.h"
#include "platform/json/JsonSalvage.h"
#include "platform/json/StrictJson.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <iterator>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace borealith::browser {

namespace json = platform::json;

namespace {

// Reads the entry array as the parser goes. A document of a large table is millions of small
// nodes and strings, all freed at once when it goes: the allocator then spends tens of
// milliseconds merging them on whichever thread next asks for a large block, often the main one.
class EntryReader : public nlohmann::json_sax<json::Json> {
public:
    SpatialCenters centers;

    bool null() override { return value(Kind::other); }
    bool boolean(bool) override { return value(Kind::other); }
    bool number_integer(number_integer_t number) override { return value(Kind::number, double(number)); }
    bool number_unsigned(number_unsigned_t number) override { return value(Kind::number, double(number)); }
    bool number_float(number_float_t number, const string_t&) override { return value(Kind::number, number); }
    bool string(string_t& text) override
    {
        if (m_depth == entryDepth && m_key == Key::photoID) m_id = text;
        return value(Kind::string);
    }
    bool binary(binary_t&) override { return value(Kind::other); }
    bool start_object(std::size_t) override
    {
        if (m_depth == arrayDepth) {
            m_entry = {};
            m_key = Key::other;
        } else if (!value(Kind::other)) {
            return false;
        }
        ++m_depth;
        return m_depth > arrayDepth;
    }
    bool key(string_t& name) override
    {
        if (m_depth == entryDepth)
            m_key = name == "photoID" ? Key::photoID : name == "x" ? Key::x : name == "y" ? Key::y : Key::other;
        return true;
    }
    bool end_object() override
    {
        if (--m_depth != arrayDepth) return true;
        const auto& [idKind, xKind, yKind] = m_entry.kinds;
        if (idKind != Kind::string || xKind != Kind::number || yKind != Kind::number) return false;
        const std::optional<QUuid> photoID = json::uuidFromString(QString::fromStdString(m_id));
        if (!photoID) return false;
        centers.insert(*photoID, storableCenter(m_entry.x, m_entry.y));
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (m_depth != 0 && !value(Kind::other)) return false;
        ++m_depth;
        return true;
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    static constexpr int arrayDepth = 1;
    static constexpr int entryDepth = 2;
    enum class Kind { none, string, number, other };
    enum class Key { photoID, x, y, other };
    struct Entry {
        std::array<Kind, 3> kinds{Kind::none, Kind::none, Kind::none}; // of the id, x and y as last given
        double x = 0;
        double y = 0;
    };

    // A value at the current depth: outside the array none is allowed, in the array only entries,
    // in an entry the last one of each key counts, and values nested deeper are skipped.
    bool value(Kind kind, double number = 0)
    {
        if (m_depth < entryDepth) return false;
        if (m_depth > entryDepth || m_key == Key::other) return true;
        m_entry.kinds[std::size_t(m_key)] = kind;
        if (m_key == Key::x) m_entry.x = number;
        if (m_key == Key::y) m_entry.y = number;
        return true;
    }

    int m_depth = 0;
    Key m_key = Key::other;
    Entry m_entry;
    std::string m_id;
};

// The order of the ids' text: field by field, as the text writes them.
bool beforeInTextOrder(const QUuid& a, const QUuid& b)
{
    if (std::tie(a.data1, a.data2, a.data3) != std::tie(b.data1, b.data2, b.data3))
        return std::tie(a.data1, a.data2, a.data3) < std::tie(b.data1, b.data2, b.data3);
    return std::lexicographical_compare(std::begin(a.data4), std::end(a.data4), std::begin(b.data4),
                                        std::end(b.data4));
}

bool isPresent(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// The entries of a damaged array that still decode one by one: a file cut short keeps the
// photos placed before the cut, a run of zeros costs only the entries it falls into.
SpatialCenters salvageCanvasEntries(const QByteArray& bytes)
{
    SpatialCenters centers;
    for (const QByteArray& element : json::containerElements(bytes, bytes.indexOf('['))) {
        try {
            const json::Json entry = json::parse(element);
            const auto photoID = json::uuidFromString(json::strict::requireText(entry, "photoID"));
            if (!photoID) continue;
            centers.insert(*photoID, storableCenter(json::strict::requireDouble(entry, "x"),
                                                    json::strict::requireDouble(entry, "y")));
        } catch (const json::Json::exception&) {}
    }
    return centers;
}

// The layout file at `path` when it decodes whole; none when it is missing. A file that does
// not (cut short, not an array, or a link, FIFO or folder in its place) is moved aside as it
// was, and what still decodes of it is written back and read.
std::optional<SpatialCenters> readLayoutFile(const QString& path)
{
    if (!isPresent(path)) return std::nullopt;
    const auto bytes = platform::files::readStateFile(path, CanvasLayoutFile::maxFileBytes);
    if (bytes) {
        if (auto centers = decodeCanvasEntries(*bytes)) return centers;
    }
    SpatialCenters salvaged = bytes ? salvageCanvasEntries(*bytes) : SpatialCenters();
    const auto aside = platform::files::keepDamagedStateFileAside(platform::files::StateFile::canvasLayout, path,
                                                                  qint64(salvaged.size()));
    if (salvaged.isEmpty()) return std::nullopt;
    if (aside) writeCanvasEntries(salvaged, path);
    return salvaged;
}

} // namespace

std::optional<SpatialCenters> decodeCanvasEntries(const QByteArray& bytes)
{
    EntryReader reader;
    try {
        if (!json::parseWithinDepth(bytes, reader)) return std::nullopt;
    } catch (const json::Json::exception&) {
        return std::nullopt;
    }
    return std::move(reader.centers);
}

QByteArray encodeCanvasEntries(const SpatialCenters& centers)
{
    // Each entry is made and written on its own, for the reason the reader above gives.
    std::vector<std::pair<QUuid, SpatialPhotoCenter>> entries;
    entries.reserve(std::size_t(centers.size()));
    for (auto it = centers.constBegin(); it != centers.constEnd(); ++it) entries.emplace_back(it.key(), it.value());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return beforeInTextOrder(a.first, b.first); });

    QByteArray bytes;
    bytes.reserve(qsizetype(entries.size()) * 80 + 2);
    bytes += '[';
    for (const auto& [id, center] : entries) {
        if (bytes.size() > 1) bytes += ',';
        bytes += json::dumpBytes({{"photoID", json::uuidString(id).toStdString()}, {"x", center.x}, {"y", center.y}});
    }
    bytes += ']';
    return bytes;
}

bool writeCanvasEntries(const SpatialCenters& centers, const QString& path)
{
    try {
        return platform::files::saveStateFile(platform::files::StateFile::canvasLayout, path,
                                              encodeCanvasEntries(centers));
    } catch (const json::EncodingError&) {
        return false;
    }
}

SpatialCenters loadCanvasCenters(const CanvasLayoutLoad& load)
{
    if (load.filePath) {
        if (auto centers = readLayoutFile(*load.filePath)) return std::move(*centers);
    }

    std::optional<QString> legacy = load.legacyJSONOverride;
    if (!legacy && load.readsStandardDefaults && load.defaults)
        legacy = load.defaults->stringValue(CanvasLayoutFile::legacyDefaultsKey);
    if (!legacy) return {};
    std::optional<SpatialCenters> centers = decodeCanvasEntries(legacy->toUtf8());
    if (!centers) return {};

    if (load.filePath && writeCanvasEntries(*centers, *load.filePath) && load.clearsLegacyPreferenceAfterWrite &&
        load.defaults)
        load.defaults->remove(CanvasLayoutFile::legacyDefaultsKey);
    return std::move(*centers);
}

} // namespace borealith::browser
