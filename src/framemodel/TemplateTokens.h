#pragma once

// Expands a user-editable template line such as "{MM} {F} {SEC} {ISO} | {TAKEN_AT}" with one
// photo's values, and tidies what missing values leave behind so a line never starts with a stray
// separator.

#include <QHash>
#include <QString>

namespace borealith::framemodel {

// The line read as segments "literal {NAME}" and a tail. A known name with a blank value drops
// its whole segment; a first part keeps its prefix only when the prefix holds a letter or digit;
// unknown names stay as written. The parts are joined with `separator`.
QString expandTemplateTokens(const QString& line, const QHash<QString, QString>& values, const QString& separator);

// Whether the text holds at least one Unicode letter, mark or digit (per scalar, so characters
// outside the basic plane count too). Punctuation, symbols and spaces do not.
bool containsAlphanumerics(const QString& text);

} // namespace borealith::framemodel
