#include "platform/json/Json.h"

#include <cmath>

namespace borealith::platform::json {

void requireFinite(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::number_float:
        if (!std::isfinite(value.get<double>())) throw EncodingError("non-finite number");
        break;
    case Json::value_t::object:
    case Json::value_t::array:
        for (const auto& child : value) requireFinite(child);
        break;
    default: break;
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
    return Json::parse(bytes.constBegin(), bytes.constEnd());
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
