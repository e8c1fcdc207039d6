#pragma once

// Outline lettering of the edge printing: a line of text in a named face whose capitals stand a
// given height in millimetres, with tracking after every glyph, turned into one path of glyph
// outlines; plus the shortening rule for texts that are too wide.

#include "framemodel/filmedge/FilmEdgeFilm.h"

#include <QPainterPath>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

namespace borealith::templates {

struct FilmEdgeTextStyle {
    QString fontName; // PostScript name, mapped to a shipped face
    double capHeight = 1; // mm
    double horizontalScale = 1; // widens each glyph about its own origin
    double tracking = 0; // mm added after every glyph
    bool scalesAdvances = false; // positions and reported width widen too
};

// A measured line: glyphs and their pen positions in millimetres.
struct EdgeTextLine {
    QString fontName; // PostScript name of the face
    double millimetresPerUnit = 0; // font pixels to millimetres
    QVector<quint32> glyphs;
    std::vector<double> positions;
    double typographicWidth = 0; // the tracking after the last glyph included
};

EdgeTextLine makeEdgeTextLine(const QString& text, const QString& fontName, double capHeight, double tracking);

struct EdgeTextOutline {
    QPainterPath path;
    double width = 0;
};

// The text's outlines with the pen at x and the capitals standing on `baseline` (y down); the
// width is the line's typographic width minus the tracking (× the horizontal scale when the
// advances scale).
EdgeTextOutline edgeTextOutline(const QString& text, const FilmEdgeTextStyle& style, double x, double baseline);
// The outline's width alone, without building the outlines.
double edgeTextWidth(const QString& text, const FilmEdgeTextStyle& style);

// Shortens a text until `measure` reports at most `limit`: cut at the last space, else drop the
// last character; possibly down to nothing.
QString fitEdgeText(const QString& text, double limit, const std::function<double(const QString&)>& measure);

bool isTriX400OrC200(framemodel::FilmEdgeFilm film);
bool isPortra(framemodel::FilmEdgeFilm film);

// How many times a face was loaded from its file on some thread, for tests of the sharing.
int edgeFaceLoadsForTesting();

// The shipped face file (absolute path) that stands in for a PostScript name.
QString edgeFontFile(const QString& postScriptName);

} // namespace borealith::templates
