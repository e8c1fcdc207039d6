#pragma once

// Queries over a view layout dump for geometry tests: find the text node drawn for a source
// text and read its frame centre, width and point size.

#include "platform/json/Json.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace borealith::testing {

struct DumpedText {
    QString text;
    QPointF centre;
    double width = 0;
    double height = 0;
    double containerWidth = 0; // the width of the nearest enclosing frame modifier
    double pointSize = 0;
    double opacity = 1;
    QString colour;
};

// Every text node in the dump, depth first.
std::vector<DumpedText> dumpedTexts(const platform::json::Json& dump);
// The first text node whose source text equals `sourceText`.
std::optional<DumpedText> findText(const platform::json::Json& dump, const QString& sourceText);

} // namespace borealith::testing
