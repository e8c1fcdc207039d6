// Outline lettering: lines put together from what other threads already read of a face equal the
// face's own layout, and a thread that finds everything it needs loads no face of its own.

#include "templates/filmedge/FilmEdgeLettering.h"

#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace borealith::templates;

namespace {

template <typename F>
void onNewThread(F&& work)
{
    std::thread thread(std::forward<F>(work));
    thread.join();
}

// The line as the face itself lays it out, on this thread.
struct ReferenceLine {
    QList<quint32> glyphs;
    std::vector<double> positions;
    double typographicWidth = 0;
};

ReferenceLine referenceLine(const QString& text, const QString& fontName, double capHeight, double tracking)
{
    const QString file = edgeFontFile(fontName);
    const QRawFont font(file, 1000, QFont::PreferNoHinting);
    const QRawFont hundred(file, 100, QFont::PreferNoHinting);
    const double m = capHeight / std::max(hundred.capHeight() / 100.0, 0.4) / 1000;
    ReferenceLine line;
    line.glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(
        line.glyphs, QRawFont::LayoutFlags(QRawFont::KernedAdvances | QRawFont::UseDesignMetrics));
    double pen = 0;
    for (qsizetype i = 0; i < line.glyphs.size(); ++i) {
        line.positions.push_back(pen);
        pen += advances[i].x() * m + tracking;
    }
    line.typographicWidth = pen;
    return line;
}

void expectSameLine(const EdgeTextLine& line, const ReferenceLine& reference)
{
    EXPECT_EQ(line.glyphs, reference.glyphs);
    EXPECT_EQ(line.positions, reference.positions);
    EXPECT_EQ(line.typographicWidth, reference.typographicWidth);
}

// Exactly the same elements: the frames must come out byte for byte alike.
void expectSamePath(const QPainterPath& a, const QPainterPath& b)
{
    ASSERT_EQ(a.elementCount(), b.elementCount());
    EXPECT_EQ(a.fillRule(), b.fillRule());
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i), eb = b.elementAt(i);
        EXPECT_EQ(ea.type, eb.type) << i;
        EXPECT_EQ(ea.x, eb.x) << i;
        EXPECT_EQ(ea.y, eb.y) << i;
    }
}

} // namespace

TEST(FilmEdgeLettering, LinesEqualTheFacesOwnLayoutWhereverTheyComeFrom)
{
    struct Case {
        const char* font;
        QString text;
        double capHeight;
        double tracking;
    };
    // The second text of each pair is new but its characters are not: it is put together from
    // the shared tables, on a thread that holds no face.
    const Case cases[] = {
        {"HelveticaNeue-Bold", QStringLiteral("KODAK PORTRA 400"), 1.22, 0.06},
        {"HelveticaNeue-Bold", QStringLiteral("400 PORTRA"), 1.22, 0.06},
        {"HelveticaNeue", QStringLiteral("12A"), 0.9, 0.03},
        {"HelveticaNeue", QStringLiteral("21"), 1.4, 0.25},
        {"Menlo-Bold", QStringLiteral("2024-05-01 10:20"), 1.1, 0},
        {"Menlo-Bold", QStringLiteral("01:02 2025"), 1.1, 0},
        {"NoSuchFace", QStringLiteral("AVENIR"), 1.5, 0.1}, // the regular stand-in
        {"HelveticaNeue-Medium", QStringLiteral("Ω東 😀 e\u0301"), 1.2, 0.05}, // missing glyphs, a pair, a mark
        {"HelveticaNeue-Medium", QStringLiteral("😀Ω e"), 1.2, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString font = QLatin1String(c.font);
        const ReferenceLine reference = referenceLine(c.text, font, c.capHeight, c.tracking);
        EdgeTextLine first, again;
        onNewThread([&] { first = makeEdgeTextLine(c.text, font, c.capHeight, c.tracking); });
        onNewThread([&] { again = makeEdgeTextLine(c.text, font, c.capHeight, c.tracking); });
        expectSameLine(first, reference);
        expectSameLine(again, reference);
        EXPECT_EQ(first.fontName, font);
    }
    EXPECT_TRUE(makeEdgeTextLine(QString(), QStringLiteral("HelveticaNeue"), 1, 0.1).glyphs.isEmpty());

    // More characters than the shared tables keep: those past the bound still lay out right.
    QString many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) many += QChar(c);
    const QString font = QStringLiteral("HelveticaNeue");
    EdgeTextLine first, again;
    onNewThread([&] { first = makeEdgeTextLine(many, font, 1, 0.01); });
    onNewThread([&] { again = makeEdgeTextLine(many.right(300) + many.left(300), font, 1, 0.01); });
    expectSameLine(first, referenceLine(many, font, 1, 0.01));
    expectSameLine(again, referenceLine(many.right(300) + many.left(300), font, 1, 0.01));
}

TEST(FilmEdgeLettering, AThreadFindsWhatAnotherReadOfTheFace)
{
    const FilmEdgeTextStyle style{QStringLiteral("HelveticaNeue-Bold"), 1.4, 1.25, 0.25, true};
    const QString text = QStringLiteral("KODAK 5219 27A");
    EdgeTextOutline first, second, reordered;
    onNewThread([&] { first = edgeTextOutline(text, style, 3, 1.5); });

    const int loads = edgeFaceLoadsForTesting();
    onNewThread([&] {
        second = edgeTextOutline(text, style, 3, 1.5);
        reordered = edgeTextOutline(QStringLiteral("72 DOKA 9125"), style, 3, 1.5);
    });
    EXPECT_EQ(edgeFaceLoadsForTesting(), loads) << "the second thread loaded the face again";
    expectSamePath(second.path, first.path);
    EXPECT_EQ(second.width, first.width);
    EXPECT_GT(first.width, 0);
    EXPECT_FALSE(reordered.path.isEmpty());

    // A character nobody has read yet needs the face on this thread too.
    onNewThread([&] { edgeTextOutline(QStringLiteral("Ж"), style, 0, 0); });
    EXPECT_EQ(edgeFaceLoadsForTesting(), loads + 1);
}
