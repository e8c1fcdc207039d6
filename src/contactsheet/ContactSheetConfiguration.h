#pragma once

// The sixteen settings of a contact sheet, stored as given: the frames per strip and the long
// edge are held to what can be drawn where they are used (ContactSheetGeometry), and texts are
// trimmed when a page's texts are made (ContactSheetText), never here.

#include "framemodel/RawValue.h"
#include "framemodel/TextFontFamily.h"
#include "platform/json/Json.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace borealith::contactsheet {

// The colour of the page and of the footer texts.
enum class ContactSheetPaper { white, black };
// How an upright photo sits in a landscape frame: turned to fill it, or upright on a dark frame.
enum class ContactSheetPortraitMode { rotate, fit };
// What the footer shows at its lower left.
enum class ContactSheetLogoStyle { makerLogo, text, none };

struct ContactSheetConfiguration {
    qint64 framesPerStrip = 6;
    ContactSheetPaper paper = ContactSheetPaper::white;
    ContactSheetPortraitMode portraitMode = ContactSheetPortraitMode::rotate;
    ContactSheetLogoStyle logoStyle = ContactSheetLogoStyle::makerLogo;
    bool showsEdgeText = true;
    bool showsFrameNumbers = true;
    bool showsDate = true;
    bool showsFrameCount = true;
    QString edgeText; // empty: the maker in upper case
    QString logoText; // empty: the maker in upper case
    QString title; // empty: the camera text
    QString subtitle;
    QString author;
    std::optional<framemodel::TextFontFamily> edgeFont; // none: the built-in face
    std::optional<framemodel::TextFontFamily> textFont; // none: the built-in faces
    qint64 longEdge = 4500; // pixel height of an exported page

    friend bool operator==(const ContactSheetConfiguration&, const ContactSheetConfiguration&) = default;
};

// Every key but the two fonts is required; an absent font key reads as none.
void to_json(platform::json::Json& j, const ContactSheetConfiguration& value);
void from_json(const platform::json::Json& j, ContactSheetConfiguration& value);

} // namespace borealith::contactsheet

template <>
struct borealith::platform::json::EnumTraits<borealith::contactsheet::ContactSheetPaper> {
    using E = borealith::contactsheet::ContactSheetPaper;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
        {E::white, "white"},
        {E::black, "black"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::contactsheet::ContactSheetPortraitMode> {
    using E = borealith::contactsheet::ContactSheetPortraitMode;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{{
        {E::rotate, "rotate"},
        {E::fit, "fit"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::contactsheet::ContactSheetLogoStyle> {
    using E = borealith::contactsheet::ContactSheetLogoStyle;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
        {E::makerLogo, "maker_logo"},
        {E::text, "text"},
        {E::none, "none"},
    }};
};

namespace borealith::contactsheet {
BOREALITH_JSON_ENUM(ContactSheetPaper)
BOREALITH_JSON_ENUM(ContactSheetPortraitMode)
BOREALITH_JSON_ENUM(ContactSheetLogoStyle)
} // namespace borealith::contactsheet
