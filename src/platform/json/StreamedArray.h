#pragma once

// Reads a JSON object whose one array member is long (an index of ten thousand records) without
// building that array as one tree: each element is handed over as soon as it is complete and
// freed after the call, so the transient memory is one element, not the whole list.

#include "platform/json/Json.h"

#include <functional>
#include <string>

namespace borealith::platform::json {

// Parses `bytes` as one object. Each element of its member `arrayKey` goes to `element`, in
// order; the object's members are returned, `arrayKey` (when the text has it) as an empty array
// whose elements went to `element`. A missing `arrayKey` member is not an error.
// Throws Json::exception when the text is malformed, is not an object or `arrayKey` is not an
// array, and lets an exception from `element` through (parsing stops there).
Json parseStreamingArray(const QByteArray& bytes, const std::string& arrayKey,
                         const std::function<void(Json&&)>& element);

} // namespace borealith::platform::json
