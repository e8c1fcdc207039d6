#pragma once

#include <QString>

namespace borealith::framemodel {

// The text without white space and line breaks at both ends when that leaves something;
// otherwise the fallback exactly as given.
inline QString trimmedText(const QString& text, const QString& fallback)
{
    QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

} // namespace borealith::framemodel
