#include "templates/filmedge/FilmEdgeLettering.h"

#include "platform/files/ResourceLocator.h"

#include <QHash>
#include <QTransform>

#include <algorithm>

namespace borealith::templates {

using framemodel::FilmEdgeFilm;

namespace {

// Outlines are taken at a large, unhinted size and scaled down, so small lettering keeps the
// face's true proportions.
constexpr double kOutlineSize = 1000;

struct FaceStandIn {
    const char* postScriptName;
    const char* file;
};

// The edge faces are platform designs the app does not ship; shipped faces of the same build
// stand in (resources/Fonts/README.md records the choice).
constexpr FaceStandIn kFaceStandIns[] = {
    {"HelveticaNeue", "Barlow-Regular.ttf"},
    {"HelveticaNeue-Medium", "Barlow-Medium.ttf"},
    {"HelveticaNeue-Bold", "Barlow-Bold.ttf"},
    {"Menlo-Bold", "SpaceMono-Bold.ttf"},
    {"AvenirNextCondensed-Medium", "Barlow-Medium.ttf"},
};

struct LoadedFace {
    QRawFont outline; // at kOutlineSize
    double capRatio = 0.4;
};

// Per thread: QRawFont is not shared across threads. Returned by value (implicitly shared), since
// a later insertion may move the table's entries.
LoadedFace face(const QString& postScriptName)
{
    thread_local QHash<QString, LoadedFace> faces;
    auto it = faces.find(postScriptName);
    if (it != faces.end()) return it.value();
    LoadedFace loaded;
    const QString file = edgeFontFile(postScriptName);
    loaded.outline = QRawFont(file, kOutlineSize, QFont::PreferNoHinting);
    const QRawFont hundred(file, 100, QFont::PreferNoHinting);
    if (hundred.isValid()) loaded.capRatio = std::max(hundred.capHeight() / 100.0, 0.4);
    return faces.insert(postScriptName, loaded).value();
}

// A glyph's outline at kOutlineSize, per thread and face: loading one runs the font's own
// instructions, which cost more than the rest of a frame's edge printing.
QPainterPath glyphPath(const QString& fontName, const QRawFont& font, quint32 glyph)
{
    thread_local QHash<QString, QHash<quint32, QPainterPath>> paths;
    QHash<quint32, QPainterPath>& ofFace = paths[fontName];
    const auto it = ofFace.constFind(glyph);
    if (it != ofFace.constEnd()) return it.value();
    return ofFace.insert(glyph, font.pathForGlyph(glyph)).value();
}

double advanceScale(const FilmEdgeTextStyle& style)
{
    return style.scalesAdvances ? style.horizontalScale : 1;
}

double widthOf(const EdgeTextLine& line, const FilmEdgeTextStyle& style)
{
    return (line.typographicWidth - style.tracking) * advanceScale(style);
}

} // namespace

QString edgeFontFile(const QString& postScriptName)
{
    const char* file = "Barlow-Regular.ttf";
    for (const FaceStandIn& standIn : kFaceStandIns)
        if (postScriptName == QLatin1String(standIn.postScriptName)) file = standIn.file;
    return platform::ResourceLocator::path(QStringLiteral("Fonts/") + QLatin1String(file));
}

EdgeTextLine makeEdgeTextLine(const QString& text, const QString& fontName, double capHeight, double tracking)
{
    const LoadedFace loaded = face(fontName);
    EdgeTextLine line;
    line.font = loaded.outline;
    const double size = capHeight / loaded.capRatio; // mm: capitals then stand capHeight tall
    line.millimetresPerUnit = size / kOutlineSize;
    if (text.isEmpty() || !line.font.isValid()) return line;
    line.glyphs = line.font.glyphIndexesForString(text);
    const QList<QPointF> advances = line.font.advancesForGlyphIndexes(
        line.glyphs, QRawFont::LayoutFlags(QRawFont::KernedAdvances | QRawFont::UseDesignMetrics));
    double pen = 0;
    for (qsizetype i = 0; i < line.glyphs.size(); ++i) {
        line.positions.push_back(pen);
        const double advance = i < advances.size() ? advances[i].x() * line.millimetresPerUnit : 0;
        pen += advance + tracking;
    }
    line.typographicWidth = pen;
    return line;
}

EdgeTextOutline edgeTextOutline(const QString& text, const FilmEdgeTextStyle& style, double x, double baseline)
{
    EdgeTextOutline outline;
    outline.path.setFillRule(Qt::WindingFill);
    if (text.isEmpty()) return outline;
    const EdgeTextLine line = makeEdgeTextLine(text, style.fontName, style.capHeight, style.tracking);
    const double scale = advanceScale(style);
    const double m = line.millimetresPerUnit;
    for (qsizetype i = 0; i < line.glyphs.size(); ++i) {
        const QPainterPath glyph = glyphPath(style.fontName, line.font, line.glyphs[i]);
        if (glyph.isEmpty()) continue;
        // Qt's outlines already run y down from the baseline: scale, widen and place them.
        const QTransform place(style.horizontalScale * m, 0, 0, m, x + scale * line.positions[size_t(i)], baseline);
        outline.path.addPath(place.map(glyph));
    }
    outline.width = widthOf(line, style);
    return outline;
}

double edgeTextWidth(const QString& text, const FilmEdgeTextStyle& style)
{
    if (text.isEmpty()) return 0;
    return widthOf(makeEdgeTextLine(text, style.fontName, style.capHeight, style.tracking), style);
}

QString fitEdgeText(const QString& text, double limit, const std::function<double(const QString&)>& measure)
{
    QString fitted = text;
    while (!fitted.isEmpty() && measure(fitted) > limit) {
        const qsizetype space = fitted.lastIndexOf(u' ');
        if (space >= 0)
            fitted.truncate(space);
        else
            fitted.chop(fitted.size() >= 2 && fitted.back().isLowSurrogate() ? 2 : 1);
    }
    return fitted;
}

bool isTriX400OrC200(FilmEdgeFilm film)
{
    return film == FilmEdgeFilm::kodakTriX400 || film == FilmEdgeFilm::fujiC200;
}

bool isPortra(FilmEdgeFilm film)
{
    return film == FilmEdgeFilm::kodakPortra160 || film == FilmEdgeFilm::kodakPortra400 ||
        film == FilmEdgeFilm::kodakPortra800;
}

} // namespace borealith::templates
