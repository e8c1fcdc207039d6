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
    return uuid.toString(QUuid::WithoutBraces).toUpper();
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
