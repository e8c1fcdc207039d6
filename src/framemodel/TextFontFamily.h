#pragma once

// The 20 font families users pick from (signature and caption fonts, magazine text layers,
// contact sheets) and how each becomes a concrete QFont: a shipped face where the family has one
// for the weight, an installed system design, or the family name through the alias table.

#include "framemodel/FontWeight.h"
#include "framemodel/RawValue.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace borealith::framemodel {

enum class TextFontFamily {
    notoSansCJK,
    pretendard,
    barlow,
    barlowBlack,
    dinAlternate,
    poxel,
    digital7,
    systemSans,
    systemSerif,
    systemRounded,
    systemMono,
    systemSlab,
    figtree,
    poppins,
    spaceMono,
    pingFang,
    hiraginoSans,
    hiraginoMincho,
    hiraginoMaru,
    appleSDGothic,
};

// The script group a family is listed under.
enum class TextFontGroup { latin, chinese, japanese, korean };

inline constexpr std::array<TextFontGroup, 4> kAllTextFontGroups{TextFontGroup::latin, TextFontGroup::chinese,
                                                                 TextFontGroup::japanese, TextFontGroup::korean};

// Every family in declaration order.
const std::vector<TextFontFamily>& allTextFontFamilies();

QString displayName(TextFontFamily family);
// The name handed to the font system; none for the five system designs.
std::optional<QString> familyName(TextFontFamily family);
TextFontGroup group(TextFontFamily family);
QString sampleText(TextFontFamily family);
QString title(TextFontGroup group);

// The families of one group in declaration order.
std::vector<TextFontFamily> families(TextFontGroup group);

// The font for on-screen and exported drawing at a size in points and a weight.
QFont font(TextFontFamily family, double size, FontWeight weight);
// The font for the contact-sheet drawing: plain, or bold when asked (the slab family is italic).
QFont ctFont(TextFontFamily family, double size, bool bold);
// The system font of the size in the family's design (serif, rounded, monospaced or default).
QFont systemCTFont(TextFontFamily family, double size);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::TextFontFamily> {
    using F = borealith::framemodel::TextFontFamily;
    static constexpr std::array<std::pair<F, std::string_view>, 20> values{{
        {F::notoSansCJK, "notoSansCJK"},
        {F::pretendard, "pretendard"},
        {F::barlow, "barlow"},
        {F::barlowBlack, "barlowBlack"},
        {F::dinAlternate, "dinAlternate"},
        {F::poxel, "poxel"},
        {F::digital7, "digital7"},
        {F::systemSans, "systemSans"},
        {F::systemSerif, "systemSerif"},
        {F::systemRounded, "systemRounded"},
        {F::systemMono, "systemMono"},
        {F::systemSlab, "systemSlab"},
        {F::figtree, "figtree"},
        {F::poppins, "poppins"},
        {F::spaceMono, "spaceMono"},
        {F::pingFang, "pingFang"},
        {F::hiraginoSans, "hiraginoSans"},
        {F::hiraginoMincho, "hiraginoMincho"},
        {F::hiraginoMaru, "hiraginoMaru"},
        {F::appleSDGothic, "appleSDGothic"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::TextFontGroup> {
    using G = borealith::framemodel::TextFontGroup;
    static constexpr std::array<std::pair<G, std::string_view>, 4> values{{
        {G::latin, "latin"},
        {G::chinese, "chinese"},
        {G::japanese, "japanese"},
        {G::korean, "korean"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(TextFontFamily)
BOREALITH_JSON_ENUM(TextFontGroup)
} // namespace borealith::framemodel
