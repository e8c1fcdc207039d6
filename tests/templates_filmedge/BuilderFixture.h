#pragma once

// Runs one edge-print builder on a fresh context, as FilmEdgePrint::marks() would.

#include "templates/filmedge/FilmEdgeBuilders.h"

#include <gtest/gtest.h>

namespace borealith::templates::testing {

using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeFormat;
using framemodel::FilmEdgeLayout;
using Builder = void (*)(const FilmEdgePrint&, const QString&, FilmEdgePrintContext&);

struct Built {
    FilmEdgePrint print;
    FilmEdgePrintContext context;
};

inline Built build(Builder builder, FilmEdgeFilm film, qint64 frame, const QString& text,
                   FilmEdgeFormat format = FilmEdgeFormat::f135)
{
    Built b{FilmEdgePrint{FilmEdgeLayout{format, false, false}, film, text, frame, QString()},
            FilmEdgePrintContext{{}, FilmEdgeRandom(frame)}};
    builder(b.print, normalisedEdgeText(text), b.context);
    return b;
}

inline QRectF box(const Built& b, size_t i)
{
    return b.context.marks.at(i).path.boundingRect();
}

// Glyph outlines start within a side bearing of their pen position.
inline void expectTextStartsNear(const QRectF& r, double x)
{
    EXPECT_NEAR(r.left(), x, 0.35);
}

} // namespace borealith::templates::testing
