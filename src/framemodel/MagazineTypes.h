#pragma once

// The enumerations of the magazine cover model: editor mode, cover templates, text roles,
// alignments, output ratios and font pairings. All are stored by raw text equal to the case name.

#include "framemodel/RawValue.h"
#include "framemodel/TextFontFamily.h"

#include <QString>

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class EditorMode { frame, magazine };

enum class MagazineTemplate {
    pastoralNotes,
    dailyLife,
    moderne,
    fieldStudy,
    wander,
    noirEssay,
    sunday78,
    typeFrame,
    table,
    architecture,
    portrait,
    photoJournal,
};

// Every template has exactly one default layer per role, in this order.
enum class MagazineTextRole { masthead, eyebrow, title, subtitle, issue, detail, badge };

enum class MagazineTextAlignment { leading, center, trailing };

// Upright or square shapes: the height is the long edge.
enum class MagazineOutputRatio { portrait45, square, story916, a4 };

enum class MagazineFontPair { editorial, quietCJK, typeFrame, fieldNotes, modern, sunday, noir, journal };

// English and not localised.
QString displayName(MagazineTemplate value);
// The two templates whose cover adds a panel layer.
bool hasPhotoPanel(MagazineTemplate value);

// Width divided by height.
double widthFactor(MagazineOutputRatio ratio);
// The cover's pixel width for a long edge: rounded up, at least 1.
int coverWidth(MagazineOutputRatio ratio, int longEdge);

QString title(MagazineFontPair pair);
// For the masthead and title layers.
TextFontFamily displayFont(MagazineFontPair pair);
// For every other layer.
TextFontFamily textFont(MagazineFontPair pair);

} // namespace borealith::framemodel

namespace borealith::framemodel::detail {
template <class E, std::size_t N>
using RawTable = std::array<std::pair<E, std::string_view>, N>;
} // namespace borealith::framemodel::detail

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::EditorMode> {
    using E = borealith::framemodel::EditorMode;
    static constexpr borealith::framemodel::detail::RawTable<E, 2> values{
        {{E::frame, "frame"}, {E::magazine, "magazine"}}};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::MagazineTemplate> {
    using E = borealith::framemodel::MagazineTemplate;
    static constexpr borealith::framemodel::detail::RawTable<E, 12> values{{
        {E::pastoralNotes, "pastoralNotes"},
        {E::dailyLife, "dailyLife"},
        {E::moderne, "moderne"},
        {E::fieldStudy, "fieldStudy"},
        {E::wander, "wander"},
        {E::noirEssay, "noirEssay"},
        {E::sunday78, "sunday78"},
        {E::typeFrame, "typeFrame"},
        {E::table, "table"},
        {E::architecture, "architecture"},
        {E::portrait, "portrait"},
        {E::photoJournal, "photoJournal"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::MagazineTextRole> {
    using E = borealith::framemodel::MagazineTextRole;
    static constexpr borealith::framemodel::detail::RawTable<E, 7> values{{
        {E::masthead, "masthead"},
        {E::eyebrow, "eyebrow"},
        {E::title, "title"},
        {E::subtitle, "subtitle"},
        {E::issue, "issue"},
        {E::detail, "detail"},
        {E::badge, "badge"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::MagazineTextAlignment> {
    using E = borealith::framemodel::MagazineTextAlignment;
    static constexpr borealith::framemodel::detail::RawTable<E, 3> values{
        {{E::leading, "leading"}, {E::center, "center"}, {E::trailing, "trailing"}}};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::MagazineOutputRatio> {
    using E = borealith::framemodel::MagazineOutputRatio;
    static constexpr borealith::framemodel::detail::RawTable<E, 4> values{
        {{E::portrait45, "portrait45"}, {E::square, "square"}, {E::story916, "story916"}, {E::a4, "a4"}}};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::MagazineFontPair> {
    using E = borealith::framemodel::MagazineFontPair;
    static constexpr borealith::framemodel::detail::RawTable<E, 8> values{{
        {E::editorial, "editorial"},
        {E::quietCJK, "quietCJK"},
        {E::typeFrame, "typeFrame"},
        {E::fieldNotes, "fieldNotes"},
        {E::modern, "modern"},
        {E::sunday, "sunday"},
        {E::noir, "noir"},
        {E::journal, "journal"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(EditorMode)
BOREALITH_JSON_ENUM(MagazineTemplate)
BOREALITH_JSON_ENUM(MagazineTextRole)
BOREALITH_JSON_ENUM(MagazineTextAlignment)
BOREALITH_JSON_ENUM(MagazineOutputRatio)
BOREALITH_JSON_ENUM(MagazineFontPair)
} // namespace borealith::framemodel
