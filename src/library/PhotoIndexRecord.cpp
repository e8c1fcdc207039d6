/*
 * Maps index records and file fingerprints to and from JSON objects. A record nests its
 * fingerprint and its asset under their own keys, and reading goes through getRequired for each
 * field, so a key renamed on one side has to change on the other.
 */
#include "library/PhotoIndexRecord.h"

namespace borealith::library {

namespace json = platform::json;

void to_json(json::Json& j, const PhotoFileFingerprint& value)
{
    j = json::Json{
        {"relativePath", value.relativePath}, {"fileSize", value.fileSize}, {"modifiedAt", value.modifiedAt}};
}

void from_json(const json::Json& j, PhotoFileFingerprint& value)
{
    value.relativePath = json::getRequired<QString>(j, "relativePath");
    value.fileSize = json::getRequired<qint64>(j, "fileSize");
    value.modifiedAt = json::getRequired<platform::Date>(j, "modifiedAt");
}

void to_json(json::Json& j, const PhotoIndexRecord& value)
{
    j = json::Json{{"fingerprint", value.fingerprint}, {"asset", value.asset}};
}

void from_json(const json::Json& j, PhotoIndexRecord& value)
{
    value.fingerprint = json::getRequired<PhotoFileFingerprint>(j, "fingerprint");
    value.asset = json::getRequired<photo::PhotoAsset>(j, "asset");
}

} // namespace borealith::library
