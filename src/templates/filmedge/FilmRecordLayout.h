#pragma once

// Where the film record template puts its photo window and its record text block. Computed in
// template units (the reference's longer side is 4096 units), answered in canvas points.

#include <QRectF>
#include <QString>

namespace borealith::templates {

struct FilmRecordLayout {
    double canvasWidth = 0; // points
    double canvasHeight = 0; // points
    double scale = 1; // points per unit
    double photoAspectRatio = 1.5;
    double insetTop = 0; // units
    double insetRight = 0;
    double insetLeft = 0;
    double titleFontSize = 0;
    double detailFontSize = 0;
    double rowSpacing = 0;
    double photoGap = 260;
    qint64 titleLineCount = 1;
    qint64 detailLineCount = 1;
    qint64 labelLineCount = 0;

    // The estimated height of the rows: 1.15 × size per line, one row spacing between rows.
    double contentHeight() const;
    // The top of the text block (units): 88 units of bottom margin, at least 616 units tall,
    // never above the canvas top nor below 3392.
    double textBlockTop() const;
    QRectF textBlockRect() const;
    // From the top inset (the smallest of top, left and right for a portrait photo) down to
    // `photoGap` units above the text block.
    QRectF photoRect() const;

private:
    double units() const; // the scale, never zero
};

// 1 or 2: two for a text with a line feed, else whether its estimated width (0.58 × size per
// ASCII character, 1 × size for any other) exceeds the width.
int estimatedLineCount(const QString& text, double fontSize, double maxWidth);

} // namespace borealith::templates
