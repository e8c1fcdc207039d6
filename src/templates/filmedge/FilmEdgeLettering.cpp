#include "templates/filmedge/FilmEdgeLettering.h"

#include "platform/files/ResourceLocator.h"

#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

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

// What a face gives every thread alike, kept once per process: a face loaded on one painting
// thread serves the others, which then need no face of their own for text and glyphs it has seen.
struct SharedFace {
    QString file;
    bool valid = false;
    double capRatio = 0.4;
    // With pair kerning an advance depends on the next glyph: such a face lays out each line itself.
    bool kerns = false;
    QHash<uint, quint32> glyphs; // per code point, bounded: any text may bring new ones
    QHash<quint32, double> advances; // design advance at kOutlineSize, kerning left out
    QHash<quint32, QPainterPath> outlines; // at kOutlineSize
};

// Far more than the edge printing's letters, digits and punctuation: only texts in other scripts
// come near it, and they must not grow the table without end.
constexpr qsizetype kMaxSharedCodePoints = 4096;

QMutex sharedFacesMutex;
std::map<QString, SharedFace> sharedFaces; // nodes stay put, so a reference outlives insertions

std::atomic<int> faceLoads{0}; // faces read from their files, on any thread

// The face at kOutlineSize on this thread: QRawFont is not shared across threads. Loaded only
// when the shared tables lack something.
QRawFont threadFont(const QString& postScriptName, const QString& file)
{
    thread_local QHash<QString, QRawFont> fonts;
    const auto it = fonts.constFind(postScriptName);
    if (it != fonts.constEnd()) return it.value();
    faceLoads.fetch_add(1, std::memory_order_relaxed);
    return fonts.insert(postScriptName, QRawFont(file, kOutlineSize, QFont::PreferNoHinting)).value();
}

struct GlyphRun {
    QVector<quint32> glyphs;
    std::vector<double> advances; // kerned design advances at kOutlineSize
};

GlyphRun layOut(const QRawFont& font, const QString& text)
{
    GlyphRun run;
    run.glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(
        run.glyphs, QRawFont::LayoutFlags(QRawFont::KernedAdvances | QRawFont::UseDesignMetrics));
    for (qsizetype i = 0; i < run.glyphs.size(); ++i) run.advances.push_back(i < advances.size() ? advances[i].x() : 0);
    return run;
}

QPainterPath outlineOf(const QRawFont& font, quint32 glyph)
{
    QPainterPath outline = font.pathForGlyph(glyph);
    // Bounds are cached in the path on first ask; asked now, before other threads share it.
    outline.boundingRect();
    outline.controlPointRect();
    return outline;
}

// Qt maps each code point to one glyph on its own, and without pair kerning each advance is the
// glyph's own: so the tables can put together any line of characters they have seen.
void record(SharedFace& face, const QList<uint>& codePoints, const GlyphRun& run)
{
    if (face.kerns || run.glyphs.size() != codePoints.size()) return;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        // Once full, new characters are laid out by the thread's own face; advances are kept, as
        // a face has only so many glyphs.
        if (face.glyphs.size() < kMaxSharedCodePoints) face.glyphs.insert(codePoints[i], run.glyphs[i]);
        face.advances.insert(run.glyphs[i], run.advances[size_t(i)]);
    }
}

// The characters of film names and frame numbers: read with the face, so that a frame numbered
// differently from the launch's warm-up still finds them all.
void recordEdgeCharacters(SharedFace& face, const QRawFont& font)
{
    const QString characters = QStringLiteral("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const GlyphRun run = layOut(font, characters);
    record(face, characters.toUcs4(), run);
    for (const quint32 glyph : run.glyphs) face.outlines.insert(glyph, outlineOf(font, glyph));
}

// The face's shared entry, its facts found on first use; call with sharedFacesMutex held. The
// loading thread keeps its face for what the tables still lack.
SharedFace& sharedFace(const QString& postScriptName)
{
    SharedFace& face = sharedFaces[postScriptName];
    if (!face.file.isEmpty()) return face;
    face.file = edgeFontFile(postScriptName);
    const QRawFont outline = threadFont(postScriptName, face.file);
    face.valid = outline.isValid();
    face.kerns = !outline.fontTable("kern").isEmpty(); // the only pairs Qt's kerned advances apply
    faceLoads.fetch_add(1, std::memory_order_relaxed);
    const QRawFont hundred(face.file, 100, QFont::PreferNoHinting);
    if (hundred.isValid()) face.capRatio = std::max(hundred.capHeight() / 100.0, 0.4);
    if (face.valid) recordEdgeCharacters(face, outline);
    return face;
}

struct FaceFacts {
    QString file;
    bool valid = false;
    double capRatio = 0.4;
};

FaceFacts faceFacts(const QString& postScriptName)
{
    QMutexLocker lock(&sharedFacesMutex);
    const SharedFace& face = sharedFace(postScriptName);
    return {face.file, face.valid, face.capRatio};
}

// The run from the shared tables when they know every character; empty otherwise.
std::optional<GlyphRun> knownRun(const QString& postScriptName, const QList<uint>& codePoints)
{
    QMutexLocker lock(&sharedFacesMutex);
    const SharedFace& face = sharedFace(postScriptName);
    if (face.kerns) return std::nullopt;
    GlyphRun run;
    run.glyphs.reserve(codePoints.size());
    run.advances.reserve(size_t(codePoints.size()));
    for (const uint codePoint : codePoints) {
        const auto glyph = face.glyphs.constFind(codePoint);
        if (glyph == face.glyphs.constEnd()) return std::nullopt;
        const auto advance = face.advances.constFind(glyph.value());
        if (advance == face.advances.constEnd()) return std::nullopt;
        run.glyphs.push_back(glyph.value());
        run.advances.push_back(advance.value());
    }
    return run;
}

GlyphRun glyphRun(const QString& postScriptName, const FaceFacts& facts, const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    if (std::optional<GlyphRun> known = knownRun(postScriptName, codePoints)) return *std::move(known);
    const GlyphRun run = layOut(threadFont(postScriptName, facts.file), text);
    QMutexLocker lock(&sharedFacesMutex);
    record(sharedFace(postScriptName), codePoints, run);
    return run;
}

// The glyphs' outlines at kOutlineSize: extracting one runs the font's own instructions, which
// cost more than the rest of a frame's edge printing, so each is extracted once per process.
QList<QPainterPath> glyphOutlines(const QString& postScriptName, const QVector<quint32>& glyphs)
{
    QList<QPainterPath> outlines(glyphs.size());
    std::vector<qsizetype> missing;
    QString file;
    {
        QMutexLocker lock(&sharedFacesMutex);
        const SharedFace& face = sharedFace(postScriptName);
        file = face.file;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const auto it = face.outlines.constFind(glyphs[i]);
            if (it != face.outlines.constEnd())
                outlines[i] = it.value();
            else
                missing.push_back(i);
        }
    }
    if (missing.empty()) return outlines;
    const QRawFont font = threadFont(postScriptName, file);
    for (const qsizetype i : missing) outlines[i] = outlineOf(font, glyphs[i]);
    QMutexLocker lock(&sharedFacesMutex);
    SharedFace& face = sharedFace(postScriptName);
    for (const qsizetype i : missing) face.outlines.insert(glyphs[i], outlines[i]);
    return outlines;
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
    const FaceFacts facts = faceFacts(fontName);
    EdgeTextLine line;
    line.fontName = fontName;
    const double size = capHeight / facts.capRatio; // mm: capitals then stand capHeight tall
    line.millimetresPerUnit = size / kOutlineSize;
    if (text.isEmpty() || !facts.valid) return line;
    GlyphRun run = glyphRun(fontName, facts, text);
    line.glyphs = std::move(run.glyphs);
    double pen = 0;
    for (const double advance : run.advances) {
        line.positions.push_back(pen);
        pen += advance * line.millimetresPerUnit + tracking;
    }
    line.typographicWidth = pen;
    return line;
}

int edgeFaceLoadsForTesting()
{
    return faceLoads.load(std::memory_order_relaxed);
}

EdgeTextOutline edgeTextOutline(const QString& text, const FilmEdgeTextStyle& style, double x, double baseline)
{
    EdgeTextOutline outline;
    outline.path.setFillRule(Qt::WindingFill);
    if (text.isEmpty()) return outline;
    const EdgeTextLine line = makeEdgeTextLine(text, style.fontName, style.capHeight, style.tracking);
    const double scale = advanceScale(style);
    const double m = line.millimetresPerUnit;
    const QList<QPainterPath> glyphs = glyphOutlines(line.fontName, line.glyphs);
    for (qsizetype i = 0; i < line.glyphs.size(); ++i) {
        const QPainterPath& glyph = glyphs[i];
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
