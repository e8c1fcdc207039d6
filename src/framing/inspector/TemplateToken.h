#pragma once

// The placeholders a template text line may hold, as the editors offer them: one chip per
// token appends its placeholder to the line being edited.

#include <QString>

#include <array>
#include <optional>

namespace borealith::framing::inspector {

enum class TemplateToken { maker, body, lens, focal, aperture, shutter, iso, takenAt };

inline constexpr std::array<TemplateToken, 8> kAllTemplateTokens{
    TemplateToken::maker,    TemplateToken::body,    TemplateToken::lens, TemplateToken::focal,
    TemplateToken::aperture, TemplateToken::shutter, TemplateToken::iso,  TemplateToken::takenAt};

// "MAKER", "BODY", "LENS", "MM", "F", "SEC", "ISO", "TAKEN_AT".
QString rawValue(TemplateToken token);
// Exactly a raw value (upper case, no braces), else none.
std::optional<TemplateToken> templateTokenFromRawValue(const QString& text);
// "{" raw value "}".
QString placeholder(TemplateToken token);
// The chip's title, a localisation key ("厂商", "机型", …).
QString chipTitle(TemplateToken token);
// The line without surrounding spaces and tabs, one space and the placeholder; the placeholder
// alone when nothing is left.
QString appending(TemplateToken token, const QString& line);

} // namespace borealith::framing::inspector
