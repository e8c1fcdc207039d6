#pragma once

// Small geometry values of the view engine: alignments, insets, proposals.

#include <cstdint>
#include <limits>
#include <optional>

namespace borealith::view {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

enum class Axis { horizontal, vertical };

enum class HorizontalAlignment { leading, center, trailing };
// lastTextBaseline lines the children of an HStack up on the baseline of the last text line
// inside each child (a child without text aligns its bottom edge); elsewhere it acts as bottom.
enum class VerticalAlignment { top, center, bottom, lastTextBaseline };

// A two-dimensional alignment, as used by ZStack, frame, background and overlay.
struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;

    static const Alignment center, leading, trailing, top, bottom, topLeading, topTrailing, bottomLeading,
        bottomTrailing;
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

inline constexpr Alignment Alignment::center{HorizontalAlignment::center, VerticalAlignment::center};
inline constexpr Alignment Alignment::leading{HorizontalAlignment::leading, VerticalAlignment::center};
inline constexpr Alignment Alignment::trailing{HorizontalAlignment::trailing, VerticalAlignment::center};
inline constexpr Alignment Alignment::top{HorizontalAlignment::center, VerticalAlignment::top};
inline constexpr Alignment Alignment::bottom{HorizontalAlignment::center, VerticalAlignment::bottom};
inline constexpr Alignment Alignment::topLeading{HorizontalAlignment::leading, VerticalAlignment::top};
inline constexpr Alignment Alignment::topTrailing{HorizontalAlignment::trailing, VerticalAlignment::top};
inline constexpr Alignment Alignment::bottomLeading{HorizontalAlignment::leading, VerticalAlignment::bottom};
inline constexpr Alignment Alignment::bottomTrailing{HorizontalAlignment::trailing, VerticalAlignment::bottom};

// Edge sets for padding(edges, length).
enum class Edges : std::uint8_t {
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = 2 | 8,
    vertical = 1 | 4,
    all = 15,
};
inline constexpr Edges operator|(Edges a, Edges b)
{
    return Edges(std::uint8_t(a) | std::uint8_t(b));
}
inline constexpr bool contains(Edges set, Edges edge)
{
    return (std::uint8_t(set) & std::uint8_t(edge)) != 0;
}

struct EdgeInsets {
    double top = 0, leading = 0, bottom = 0, trailing = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// What a parent offers a child. An absent dimension asks for the child's ideal size; 0 asks for
// its minimum and infinity for its maximum.
struct ProposedSize {
    std::optional<double> width, height;
    friend bool operator==(const ProposedSize&, const ProposedSize&) = default;
};

// Bounds of a flexible frame; absent fields do not constrain.
// Every field has an initializer, so a designated initializer names only the fields it sets.
struct FlexibleFrame {
    std::optional<double> minWidth{}, idealWidth{}, maxWidth{};
    std::optional<double> minHeight{}, idealHeight{}, maxHeight{};
    Alignment alignment = Alignment::center;
};

enum class ContentMode { fit, fill };

} // namespace borealith::view
