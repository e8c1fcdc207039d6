#include "templates/filmedge/FilmRecordLayout.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace borealith::templates {

namespace {

constexpr double kMargin = 88;
constexpr double kMinimumBlock = 616;
constexpr double kLowestTop = 3392;

// A length that is not a number counts as 0.
double orZero(double v)
{
    return std::isnan(v) ? 0 : v;
}

} // namespace

double FilmRecordLayout::units() const
{
    return scale > 0.0001 && std::isfinite(scale) ? scale : 0.0001;
}

double FilmRecordLayout::contentHeight() const
{
    const double k = labelLineCount > 0 ? 2 : 1;
    return double(titleLineCount) * orZero(titleFontSize) * 1.15 +
        double(detailLineCount + labelLineCount) * orZero(detailFontSize) * 1.15 + k * orZero(rowSpacing);
}

double FilmRecordLayout::textBlockTop() const
{
    const double h = orZero(canvasHeight / units());
    const double hp = std::max(h, 0.0);
    const double available = hp - std::min(hp, kMargin);
    const double top = available - std::max(contentHeight(), kMinimumBlock);
    return std::min(kLowestTop, std::max(0.0, top));
}

QRectF FilmRecordLayout::textBlockRect() const
{
    const double s = units();
    const double w = orZero(canvasWidth / s);
    const double h = std::max(orZero(canvasHeight / s), 0.0);
    const double width = std::max(std::max(w, 0.0) - 2 * kMargin, 0.0);
    const double height = std::max(kMinimumBlock, std::min(contentHeight(), h - kMargin));
    return QRectF(kMargin * s, textBlockTop() * s, width * s, height * s);
}

QRectF FilmRecordLayout::photoRect() const
{
    const double s = units();
    const double w = std::max(orZero(canvasWidth / s), 0.0);
    const double top = photoAspectRatio >= 1 ? insetTop : std::min({insetTop, insetRight, insetLeft});
    const double width = std::max(w - insetLeft - insetRight, 0.0);
    const double height = std::max(textBlockTop() - photoGap - top, 0.0);
    return QRectF(insetLeft * s, top * s, width * s, height * s);
}

int estimatedLineCount(const QString& text, double fontSize, double maxWidth)
{
    // A carriage return with its line feed is one character and no break.
    double sum = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView cluster = QStringView(text).mid(start, end - start);
        if (cluster == u"\n") return 2;
        const bool ascii = (cluster.size() == 1 && cluster[0].unicode() < 0x80) || cluster == u"\r\n";
        sum += ascii ? 0.58 : 1.0;
        start = end;
    }
    const double size = fontSize > 0 ? fontSize : 0;
    const double limit = maxWidth > 1 ? maxWidth : 1;
    return size * sum > limit ? 2 : 1;
}

} // namespace borealith::templates
