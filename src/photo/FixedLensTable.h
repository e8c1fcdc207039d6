#pragma once

#include <QString>

#include <optional>

namespace borealith::photo {

// Whitespace runs (Unicode white space included) collapsed to one space, ends trimmed.
QString normalizedText(const QString& text);

// The built-in lens of a fixed-lens camera, looked up by its model text in any case and spacing.
std::optional<QString> fixedLensName(const QString& cameraModel);

} // namespace borealith::photo
