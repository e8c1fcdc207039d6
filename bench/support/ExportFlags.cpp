/*
 * Splits a command line into operands and flag-value pairs, and decodes the pairs that describe an
 * export. The walker knows no flag names: it passes each pair to a callback, whose result says
 * whether the flag is known and whose ok says whether the value is good. The export parser keeps
 * the same contract, so a callback can pass its pair straight on.
 */
#include "ExportFlags.h"

#include "BenchOutput.h"

#include "framemodel/RawValue.h"

namespace borealith::bench {

bool walkArguments(const char* command, const QStringList& arguments, QStringList& operands,
                   const std::function<bool(const QString& flag, const QString& value, bool& ok)>& take)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!a.startsWith(QLatin1String("--"))) {
            operands.append(a);
            continue;
        }
        // The next word is the value whatever it looks like: "--long-edge -5" hands over "-5". A
        // flag that ends the line is reported without asking take.
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (!hasValue || !take(a, arguments[i + 1], ok)) {
            reportFailure(command, a,
                          hasValue ? QStringLiteral("unexpected argument") : QStringLiteral("needs a value"));
            return false;
        }
        if (!ok) {
            reportFailure(command, a, QStringLiteral("bad value %1").arg(arguments[i + 1]));
            return false;
        }
        ++i;
    }
    return true;
}

bool parseExportFlag(const QString& flag, const QString& value, framemodel::ExportConfiguration& settings, bool& ok)
{
    ok = true;
    if (flag == QLatin1String("--format")) {
        // The stored raw values are upper case ("JPEG"); the command line takes either case.
        const auto format = framemodel::fromRawValue<framemodel::ExportFormat>(value.toUpper());
        ok = format.has_value();
        if (ok) settings.format = *format;
    } else if (flag == QLatin1String("--policy")) {
        const auto policy = framemodel::fromRawValue<framemodel::MetadataExportPolicy>(value);
        ok = policy.has_value();
        if (ok) settings.metadataPolicy = *policy;
    } else if (flag == QLatin1String("--long-edge")) {
        settings.longEdge = value.toLongLong(&ok);
    } else if (flag == QLatin1String("--quality")) {
        settings.quality = value.toDouble(&ok);
        // Both 0 and 1 are accepted; NaN fails the comparisons and is refused.
        ok = ok && settings.quality >= 0 && settings.quality <= 1;
    } else {
        return false;
    }
    return true;
}

} // namespace borealith::bench
