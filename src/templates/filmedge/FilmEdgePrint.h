#pragma once

// The edge printing of one frame of film: stock names, edge and frame numbers, barcodes, codes
// and the data line, as filled outlines in millimetres of film (x along the segment, y across
// it from the top edge, downwards), each with the density of its ink. A pure function of the
// print's fields: the densities come from a generator seeded with the frame number.

#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeLayout.h"
#include "templates/filmedge/FilmEdgeRandom.h"

#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <vector>

namespace borealith::templates {

struct FilmEdgePrintMark {
    QPainterPath path; // closed outlines, filled with the non-zero rule
    double density = 0;
};

// The builders' working record during one call of FilmEdgePrint::marks().
struct FilmEdgePrintContext {
    std::vector<FilmEdgePrintMark> marks;
    FilmEdgeRandom random;

    // Appends a non-empty path with the next density of (base, span); an empty one draws nothing.
    void append(QPainterPath path, double base = 0.8, double span = 0.2);
};

struct FilmEdgeNumberSlot {
    double x = 0;
    qint64 number = 0;
    bool isHalf = false;
};

struct FilmEdgePrint {
    framemodel::FilmEdgeLayout layout;
    framemodel::FilmEdgeFilm film = framemodel::FilmEdgeFilm::generic;
    QString text;
    qint64 frameNumber = 1;
    QString dataLine;

    // The builder's marks, then the data line, moved below the background margin and kept where
    // they meet the strip.
    std::vector<FilmEdgePrintMark> marks() const;
    void appendDataLine(std::vector<FilmEdgePrintMark>& marks) const;

    double segmentLength() const { return layout.segmentLength(); }
    // Number places every 19 mm, reaching 42 mm beyond both ends of the segment.
    std::vector<FilmEdgeNumberSlot> edgeNumberSlots(double offset) const;
    // A per-frame fixed value in [0, 1) for index k (1, 2 or 3), in steps of 0.0001.
    double jitter(int k) const;
    // The frame number as printed (at least 1), bounded so that positions stay exact.
    qint64 printedNumber() const;
};

// The edge text as the builders see it: "ƒ" → "F", "×" → "X", upper case, trimmed of spaces and
// tabs (not line breaks).
QString normalisedEdgeText(const QString& text);

// Trimmed of spaces and tabs at both ends (the rest of an edge text after its first word).
QString trimmedSpacesAndTabs(const QString& text);

// Transformed copies of `marks` appended to `to`, densities unchanged.
void appendMarks(const std::vector<FilmEdgePrintMark>& marks, const QTransform& transform,
                 std::vector<FilmEdgePrintMark>& to);

} // namespace borealith::templates
