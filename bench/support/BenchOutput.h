#pragma once

#include "platform/json/Json.h"

#include <QString>

namespace borealith::bench {

// Prints one JSON object on a line of its own: names of any kind stay valid JSON.
void printJson(const platform::json::Json& object);

// "command: subject: reason" on stderr, so every failure says which file and why.
void reportFailure(const char* command, const QString& subject, const QString& reason);

// Makes `path` a folder (parents included) that files can be created in; false, with the
// reason reported, when it cannot.
bool prepareOutputFolder(const QString& path, const char* command);

} // namespace borealith::bench
