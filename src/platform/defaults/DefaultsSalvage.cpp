#include "platform/defaults/DefaultsSalvage.h"

#include "platform/json/JsonSalvage.h"

#include <vector>

namespace borealith::platform {

namespace {

using json::Json;

// One `"key": value` entry decoded on its own; nothing when it does not decode.
std::optional<Json> decodeEntry(QByteArray entry)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Json object = json::parse('{' + entry + '}');
            if (object.is_object() && object.size() == 1) return object;
        } catch (const std::exception&) {}
        // The file's last entry still carries the closing brace of the whole object.
        entry = entry.trimmed();
        if (!entry.endsWith('}')) break;
        entry.chop(1);
    }
    return std::nullopt;
}

// The entries of the file as the app writes it: each top-level key starts a line indented by
// exactly two spaces, and no string holds a raw line break, so a damaged entry ends at the next
// such line whatever the damage did to quotes and brackets.
std::vector<QByteArray> entriesByLine(const QByteArray& bytes)
{
    static const QByteArray start = QByteArrayLiteral("\n  \"");
    std::vector<QByteArray> entries;
    qsizetype at = bytes.indexOf(start);
    while (at >= 0) {
        const qsizetype next = bytes.indexOf(start, at + 1);
        QByteArray entry = bytes.mid(at + 3, next < 0 ? -1 : next - at - 3).trimmed();
        if (entry.endsWith(',')) entry.chop(1);
        entries.push_back(entry);
        at = next;
    }
    return entries;
}

// The entries of a file in any layout: split at the commas between top-level values, following
// strings and brackets.
std::vector<QByteArray> entriesByToken(const QByteArray& bytes)
{
    return json::containerElements(bytes, bytes.indexOf('{'));
}

Json decodeEntries(const std::vector<QByteArray>& entries)
{
    Json values = Json::object();
    for (const QByteArray& entry : entries) {
        if (auto object = decodeEntry(entry)) values.update(*object);
    }
    return values;
}

} // namespace

SalvagedDefaults salvageDefaults(const QByteArray& bytes)
{
    try {
        Json parsed = json::parse(bytes);
        if (parsed.is_object()) return {std::move(parsed), true};
        return {};
    } catch (const std::exception&) {}
    // Each way of splitting survives damage the other does not (a broken quote misleads the
    // tokens; a one-line file has no lines), so both are taken, the lines winning a tie.
    Json values = decodeEntries(entriesByToken(bytes));
    values.update(decodeEntries(entriesByLine(bytes)));
    return {std::move(values), false};
}

} // namespace borealith::platform
