/*
 * Converts an options record to and from JSON and hands out default records. The field table is
 * expanded for the key names, for writing and for reading, so a field added there takes part in
 * all three. The C++ type of a member decides how it is read and whether its key may be missing.
 */
#include "framemodel/FrameTemplateOptions.h"

#include "framemodel/FramePresetDescriptor.h"
#include "platform/json/StrictJson.h"

#include <type_traits>

namespace borealith::framemodel {

using platform::json::Json;

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A type without a branch of its own falls through to get<T>, so a new scalar field type needs a
// branch to be read strictly.
template <class T>
T readValue(const Json& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return platform::json::strict::toText(value);
    else if constexpr (std::is_same_v<T, double>)
        return platform::json::strict::toDouble(value);
    else if constexpr (std::is_same_v<T, bool>)
        return platform::json::strict::toBool(value);
    else if constexpr (std::is_same_v<T, qint64>)
        return platform::json::strict::toInteger(value);
    else
        return value.get<T>(); // enumerations by raw text
}

template <class T>
void readField(const Json& object, const char* key, T& out)
{
    if constexpr (IsOptional<T>::value) {
        // A missing key and an explicit null both give an absent value; a required field goes
        // through at(), which throws on a missing key.
        auto it = object.find(key);
        if (it == object.end() || it->is_null())
            out.reset();
        else
            out = readValue<typename T::value_type>(*it);
    } else {
        out = readValue<T>(object.at(key));
    }
}

template <class T>
void writeField(Json& object, const char* key, const T& value)
{
    if constexpr (IsOptional<T>::value) {
        if (value) object[key] = *value;
    } else {
        object[key] = value;
    }
}

} // namespace

const std::array<std::string_view, 93>& FrameTemplateOptions::fieldNames()
{
#define BOREALITH_FIELD_NAME(Type, member, key, initial) key,
    // The count must match the field table: surplus keys do not compile, and too few leave empty
    // names at the end.
    static const std::array<std::string_view, 93> names{BOREALITH_FRAME_TEMPLATE_OPTION_FIELDS(BOREALITH_FIELD_NAME)};
#undef BOREALITH_FIELD_NAME
    return names;
}

FrameTemplateOptions FrameTemplateOptions::defaults(FramePreset preset)
{
    // Built once per preset from the descriptors; every call hands out its own copy.
    static const auto table = [] {
        std::array<FrameTemplateOptions, kFramePresetCount> records;
        // A preset whose descriptor has no defaults function keeps the initial values.
        for (const FramePresetDescriptor& descriptor : presetDescriptors())
            if (descriptor.defaults) records[std::size_t(descriptor.preset)] = descriptor.defaults();
        return records;
    }();
    return table[std::size_t(preset)];
}

QString FrameTemplateOptions::secondLineColorHex() const
{
    // An absent switch counts as false and gives textColor. Switched on with the colour absent or
    // empty, the result is #888888.
    if (doubleLine2Style.value_or(false))
        return doubleLine2Color && !doubleLine2Color->isEmpty() ? *doubleLine2Color : QStringLiteral("#888888");
    return textColor;
}

void to_json(Json& j, const FrameTemplateOptions& value)
{
    j = Json::object();
#define BOREALITH_WRITE_FIELD(Type, member, key, initial) writeField(j, key, value.member);
    BOREALITH_FRAME_TEMPLATE_OPTION_FIELDS(BOREALITH_WRITE_FIELD)
#undef BOREALITH_WRITE_FIELD
}

void from_json(const Json& j, FrameTemplateOptions& value)
{
    platform::json::strict::requireObject(j);
    // Fields go into a local record first, so a throw halfway leaves value unchanged.
    FrameTemplateOptions read;
#define BOREALITH_READ_FIELD(Type, member, key, initial) readField(j, key, read.member);
    BOREALITH_FRAME_TEMPLATE_OPTION_FIELDS(BOREALITH_READ_FIELD)
#undef BOREALITH_READ_FIELD
    value = std::move(read);
}

} // namespace borealith::framemodel
