#pragma once

// What the export subcommands share: how their command lines are read, and their export flags.

#include "framemodel/ExportConfiguration.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace borealith::bench {

// Walks a command line: words that do not start with "--" are added to `operands`, and every
// flag is handed with the word after it to `take`, which returns false for a flag it does not
// know and sets `ok` false for a bad value. False, with the reason reported under `command`, when
// a flag is unknown, lacks its value or has a bad one.
bool walkArguments(const char* command, const QStringList& arguments, QStringList& operands,
                   const std::function<bool(const QString& flag, const QString& value, bool& ok)>& take);

// Reads one of the export flags (--format, --policy, --long-edge, --quality) into `settings`:
// false when `flag` is none of them; `ok` false when its value is not good.
bool parseExportFlag(const QString& flag, const QString& value, framemodel::ExportConfiguration& settings, bool& ok);

} // namespace borealith::bench
