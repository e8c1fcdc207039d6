#include "platform/json/Json.h"

#include "platform/json/DepthLimit.h"

#include <cmath>
#include <utility>
#include <vector>

namespace borealith::platform::json {

void requireFinite(const Json& value)
{
    // Depth first with a stack of its own: each container is entered at its depth.
    std::vector<std::pair<const Json*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node->is_number_float() && !std::isfinite(node->get<double>())) throw EncodingError("non-finite number");
        if (!node->is_structured()) continue;
        if (depth > kMaximumDepth) throw EncodingError("nested deeper than any stored value may be");
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
}

std::string dump(const Json& value, int indent)
{
    requireFinite(value);
    return value.dump(indent, ' ', false, Json::error_handler_t::strict);
}

QByteArray dumpBytes(const Json& value, int indent)
{
    return QByteArray::fromStdString(dump(value, indent));
}

Json parse(const QByteArray& bytes)
{
    Json document;
    nlohmann::detail::json_sax_dom_parser<Json> builder(document, true);
    if (!parseWithinDepth(bytes, builder))
        throw Json::parse_error::create(101, 0, "the text is not one JSON value", nullptr);
    return document;
}

QString uuidString(const QUuid& uuid)
{
    // Written straight into one string: the canvas keys every one of tens of thousands of photos
    // by this text at once, and formatting then upper-casing took two strings a photo.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString text(36, Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](quint64 value, int digits) {
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            *out++ = QLatin1Char(kDigits[(value >> shift) & 0xF]);
    };
    put(uuid.data1, 8);
    *out++ = u'-';
    put(uuid.data2, 4);
    *out++ = u'-';
    put(uuid.data3, 4);
    *out++ = u'-';
    put(quint64(uuid.data4[0]) << 8 | uuid.data4[1], 4);
    *out++ = u'-';
    for (int i = 2; i < 8; ++i) put(uuid.data4[i], 2);
    return text;
}

std::optional<QUuid> uuidFromString(const QString& text)
{
    // Only the canonical 36-character form is accepted, in either case.
    if (text.size() != 36) return std::nullopt;
    QUuid uuid = QUuid::fromString(text);
    if (uuid.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000")) return std::nullopt;
    return uuid;
}

} // namespace borealith::platform::json
