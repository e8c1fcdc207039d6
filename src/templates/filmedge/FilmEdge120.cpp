// 120 roll-film edge printing: the general builder (generic, Kodak, C200, Ilford), the Fujifilm
// dotted builder and the CineStill builder. Their repeating lettering sits on grids whose phase
// changes from frame to frame (FilmEdgePrint::jitter), anchored to the frame window.

#include "templates/filmedge/FilmEdgeBuilders.h"
#include "templates/filmedge/FilmEdgeLettering.h"

#include <cmath>

namespace borealith::templates {

using framemodel::FilmEdgeFilm;

namespace {

// Where the search for the place that carries the print's own number begins; the general builder's
// bottom row starts it 2 mm earlier.
constexpr double kWindowLeft = 7.93;

// A row of places x(i) = i × pitch − phase for i from `first` through ceil((L + phase) ÷ pitch).
struct GridRow {
    double pitch;
    double phase;
    qint64 first;
    qint64 last;

    // Rounding up puts the last place at or past the end of the segment, so the marks cover its
    // whole length. With pitch 49.5, phase 9.9 and length 70 the last index is 2, at x 89.1.
    GridRow(double pitch_, double phase_, qint64 first_, double segmentLength)
        : pitch(pitch_),
          phase(phase_),
          first(first_),
          last(qint64(std::ceil((segmentLength + phase_) / pitch_)))
    {}
    double x(qint64 i) const { return double(i) * pitch - phase; }
    // The smallest index whose place lies at or after `threshold`.
    qint64 anchor(double threshold) const
    {
        // The search starts at the row's first index, so nothing before it is returned, and the
        // answer is not held to `last`. With pitch 41.1, phase 20.55 and threshold 7.93 it is 1,
        // at x 20.55.
        qint64 i = first;
        while (x(i) < threshold) ++i; // places grow without bound: ends
        return i;
    }
};

QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.addPolygon(QPolygonF({a, b, c}));
    path.closeSubpath();
    return path;
}

// ---- General builder ---------------------------------------------------------------------------

const QString kBold = QStringLiteral("HelveticaNeue-Bold");

struct General120Styles {
    FilmEdgeTextStyle edgeNumber{kBold, 1.13, 1.3, 0.04, true};
    FilmEdgeTextStyle firstWord{kBold, 1.13, 1.3, 0, true};
    FilmEdgeTextStyle rest;
    FilmEdgeTextStyle frameNumber{kBold, 1.15, 1.3, 0.04, true};
};

General120Styles general120Styles(FilmEdgeFilm film)
{
    General120Styles styles;
    styles.rest = isPortra(film) ? FilmEdgeTextStyle{QStringLiteral("HelveticaNeue-Medium"), 1.13, 1.05, 0.08, true}
                                 : FilmEdgeTextStyle{kBold, 1.13, 1.05, 0.03, true};
    return styles;
}

struct SplitText {
    QString first;
    QString rest;
};

SplitText splitAtFirstSpace(const QString& text)
{
    // A text without a space is all first word; one that begins with a space has an empty first
    // word, and the top row then draws none of it.
    const qsizetype space = text.indexOf(u' ');
    if (space < 0) return {text, QString()};
    return {text.left(space), text.mid(space + 1)};
}

// What the top row draws of a text: the first word, a 2.5 mm gap and the rest in its own style.
double drawnEdgeTextWidth(const QString& text, const General120Styles& styles)
{
    const SplitText split = splitAtFirstSpace(text);
    if (split.first.isEmpty()) return 0;
    double width = edgeTextWidth(split.first, styles.firstWord);
    // The gap must stay equal to `g` in appendGeneral120Marks, or the fitting measures another
    // width than the one drawn.
    if (!split.rest.isEmpty()) width += 2.5 + edgeTextWidth(split.rest, styles.rest);
    return width;
}

// ---- Fujifilm builder --------------------------------------------------------------------------

// Large dots 0.161 apart; the small ones are the 35 mm dot, 0.1155 apart. Both stand on y 1.6.
constexpr FilmEdgeDots kLargeDots{0.15, 0.148};
constexpr double kLargePitch = 0.161;
constexpr double kSmallPitch = 0.1155;
constexpr double kDotBaseline = 1.6;

const std::vector<const char*> kArrowDots{
    "..........###", "......#######", "...##########", "#############",
    "...##########", "......#######", "..........###",
};

// Large dotted 5 × 7 lettering (zero slashed) from x; returns its extent.
double appendLargeDots(const QString& text, double x, FilmEdgePrintContext& context)
{
    return appendDottedText(text, FilmEdgeDotFont::dots5x7(), kLargePitch, 4 * kLargePitch, x, kDotBaseline, context,
                            kLargeDots);
}

// Measures with the same arguments that appendLargeDots draws with; a change to one must be made
// to both, or right-aligned labels and fitted names miss their places.
double largeDotsExtent(const QString& text)
{
    return dottedTextExtent(text, FilmEdgeDotFont::dots5x7(), kLargePitch, 4 * kLargePitch, kLargeDots);
}

} // namespace

void appendGeneral120Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const General120Styles styles = general120Styles(print.film);
    // Fitted on the width actually drawn (first word, gap and rest in their own styles), so that a
    // long custom text cannot overrun its place.
    const QString fitted = fitEdgeText(text, 35.7, [&](const QString& t) { return drawnEdgeTextWidth(t, styles); });
    const SplitText split = splitAtFirstSpace(fitted);
    const bool hasRest = !split.rest.isEmpty();
    const double wF = edgeTextWidth(split.first, styles.firstWord);
    const double wR = hasRest ? edgeTextWidth(split.rest, styles.rest) : 0;
    const double g = hasRest ? 2.5 : 0;
    const double L = print.segmentLength();
    const qint64 n = print.printedNumber();

    const GridRow top(49.5, print.jitter(1) * 49.5, -1, L);
    // The top numbers are a running count with no tie to the frame number: a jitter of 0.5 gives a
    // base of 32, and the row starts with 31 at index −1.
    const qint64 base = 12 + qint64(std::floor(print.jitter(2) * 40));
    for (qint64 i = top.first; i <= top.last; ++i) {
        const double x = top.x(i);
        const EdgeTextOutline number = edgeTextOutline(QString::number(base + i), styles.edgeNumber, x, 1.6);
        context.append(number.path);
        if (split.first.isEmpty()) continue;
        // Centres the text between this number and the next place. With widths of 2 for the
        // number, 8 and 12 for the two parts and a gap of 2.5, 25 is free, so the text starts at x
        // + 14.5 and ends 12.5 before the next number.
        const double xT = x + number.width + (49.5 - number.width - wF - g - wR) / 2;
        context.append(edgeTextOutline(split.first, styles.firstWord, xT, 1.6).path);
        if (hasRest) context.append(edgeTextOutline(split.rest, styles.rest, xT + wF + g, 1.6).path);
    }

    const GridRow bottom(29, print.jitter(3) * 29, -1, L);
    qint64 anchor = bottom.anchor(kWindowLeft - 2);
    // Numbers stand at every second triangle, and an even anchor puts them on even indices. With a
    // phase of 14.5 the search gives 1, at x 14.5, which moves to 2, at x 43.5; index 0 then
    // stands for the number before.
    if (anchor % 2 != 0) anchor += 1;
    for (qint64 i = bottom.first; i <= bottom.last; ++i) {
        const double x = bottom.x(i);
        context.append(triangle({x, 59.34}, {x + 2.0496, 59.9}, {x, 60.46}));
        // The remainder is negative to the left of the anchor for odd steps, so the test is
        // against 0 and not 1; the halving below is then exact.
        if ((i - anchor) % 2 != 0) continue;
        const qint64 f = n + (i - anchor) / 2;
        if (f >= 1) context.append(edgeTextOutline(QString::number(f), styles.frameNumber, x + 2.8, 60.46).path);
    }
}

void appendFujifilm120Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const qsizetype space = text.indexOf(u' ');
    const QString brand = space < 0 ? QString() : text.left(space);
    const QString name = space < 0 ? text : trimmedSpacesAndTabs(text.mid(space + 1));
    // The remainder keeps the code to three digits: a jitter of 0.0425 gives "042".
    const QString code = QString::asprintf("%03d", int(qint64(std::floor(print.jitter(2) * 1000)) % 1000));
    const bool pro400H = print.film == FilmEdgeFilm::fujiPro400H;
    const qint64 n = print.printedNumber();

    const GridRow row(41.1, print.jitter(1) * 41.1, -2, print.segmentLength());
    const qint64 anchor = row.anchor(kWindowLeft);
    for (qint64 i = row.first; i <= row.last; ++i) {
        const double x = row.x(i);
        const qint64 m = n + i - anchor;
        const QString label = m % 2 == 0 ? brand : code;
        // The label ends 3.7 before its place and is drawn even where the number falls below 1 and
        // the rest is left out.
        if (!label.isEmpty()) appendLargeDots(label, x - 3.7 - largeDotsExtent(label), context);
        if (m < 1) continue;
        const double w = appendLargeDots(QString::number(m), x, context);
        context.append(dottedPattern(kArrowDots, kLargePitch, x + w + 1.45, kDotBaseline, kLargeDots), 0.9, 0.08);
        if (name.isEmpty()) continue;
        const double xN = x + w + 6.4;
        // The name may reach x + 31.9, and the next label ends at x + 37.4. For Pro 400H the room
        // is fixed at 12, since the small code starts 13.2 after the start of the name.
        const double room = pro400H ? 12.0 : x + 31.9 - xN;
        QString fittedName = name;
        while (!fittedName.isEmpty() && largeDotsExtent(fittedName) > room) fittedName.chop(1);
        appendLargeDots(fittedName, xN, context);
        if (pro400H)
            appendDottedText(QStringLiteral("EFCDCD"), FilmEdgeDotFont::dots5x7(), kSmallPitch, 4 * kSmallPitch,
                             xN + 13.2, kDotBaseline, context);
    }
}

void appendCineStill120Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const FilmEdgeTextStyle numberStyle{QStringLiteral("HelveticaNeue"), 0.92, 1.12, 0, true};
    const FilmEdgeTextStyle codeStyle{QStringLiteral("HelveticaNeue"), 1.15, 1.0, 0, false};
    const FilmEdgeTextStyle textStyle{QStringLiteral("AvenirNextCondensed-Medium"), 1.15, 1.13, 0, true};
    const double L = print.segmentLength();
    const qint64 n = print.printedNumber();

    const GridRow top(39.5, print.jitter(1) * 39.5, -1, L);
    const qint64 anchor = top.anchor(kWindowLeft);
    for (qint64 i = top.first; i <= top.last; ++i) {
        const qint64 f = n + i - anchor;
        // Unlike in the general builder, the triangle goes with its number, so a place before
        // frame 1 stays empty.
        if (f < 1) continue;
        const double x = top.x(i);
        const EdgeTextOutline number = edgeTextOutline(QString::number(f), numberStyle, x, 1.66);
        context.append(number.path);
        const double xA = x + number.width + 0.17;
        context.append(triangle({xA, 1.16}, {xA + 3.35, 0.58}, {xA + 3.35, 0.58 + 1.16}));
    }

    // The code follows the print's own frame number and not the numbers along the top: 8 gives
    // 4789, while 7 and 0 give 4727.
    const QString code =
        print.frameNumber >= 2 && print.frameNumber % 2 == 0 ? QStringLiteral("4789") : QStringLiteral("4727");
    const QString fitted = fitEdgeText(text, 20, [&](const QString& t) { return edgeTextWidth(t, textStyle); });
    const GridRow bottom(66.6, print.jitter(3) * 66.6, -1, L);
    for (qint64 i = bottom.first; i <= bottom.last; ++i) {
        const double x = bottom.x(i);
        const EdgeTextOutline codeOutline = edgeTextOutline(code, codeStyle, x, 60.57);
        context.append(codeOutline.path);
        // Starting 25 after the code and fitted to 20, the text ends within 45 of the code's end,
        // which stays inside the 66.6 pitch while the code is narrower than 21.6.
        if (!fitted.isEmpty())
            context.append(edgeTextOutline(fitted, textStyle, x + codeOutline.width + 25, 60.57).path);
    }
}

} // namespace borealith::templates
