/*
 * Converts the sheet settings to and from a JSON object. The two functions list the same keys
 * separately, so a new setting has to be added to both, under the same name.
 */
#include "contactsheet/ContactSheetConfiguration.h"

#include "platform/json/StrictJson.h"

namespace borealith::contactsheet {

using platform::json::Json;
namespace strictjson = platform::json::strict;

// The enums are written as the names in the header's EnumTraits tables, such as "maker_logo" for
// makerLogo; renaming one there makes stored settings unreadable.
void to_json(Json& j, const ContactSheetConfiguration& value)
{
    j = Json{
        {"framesPerStrip", value.framesPerStrip},
        {"paper", value.paper},
        {"portraitMode", value.portraitMode},
        {"logoStyle", value.logoStyle},
        {"showsEdgeText", value.showsEdgeText},
        {"showsFrameNumbers", value.showsFrameNumbers},
        {"showsDate", value.showsDate},
        {"showsFrameCount", value.showsFrameCount},
        {"edgeText", value.edgeText},
        {"logoText", value.logoText},
        {"title", value.title},
        {"subtitle", value.subtitle},
        {"author", value.author},
        {"longEdge", value.longEdge},
    };
    // The fonts stay out of the list above because an entry there would always write its key,
    // whereas these two may be absent.
    platform::json::putOptional(j, "edgeFont", value.edgeFont);
    platform::json::putOptional(j, "textFont", value.textFont);
}

void from_json(const Json& j, ContactSheetConfiguration& value)
{
    strictjson::requireObject(j);
    // Everything is read into a local first, so when a missing key or a wrong type throws, the
    // caller's value is left as it was.
    ContactSheetConfiguration result;
    result.framesPerStrip = strictjson::requireInteger(j, "framesPerStrip");
    // at() throws on a missing key, while operator[] on a const object does not check for it.
    result.paper = j.at("paper").get<ContactSheetPaper>();
    result.portraitMode = j.at("portraitMode").get<ContactSheetPortraitMode>();
    result.logoStyle = j.at("logoStyle").get<ContactSheetLogoStyle>();
    result.showsEdgeText = strictjson::requireBool(j, "showsEdgeText");
    result.showsFrameNumbers = strictjson::requireBool(j, "showsFrameNumbers");
    result.showsDate = strictjson::requireBool(j, "showsDate");
    result.showsFrameCount = strictjson::requireBool(j, "showsFrameCount");
    result.edgeText = strictjson::requireText(j, "edgeText");
    result.logoText = strictjson::requireText(j, "logoText");
    result.title = strictjson::requireText(j, "title");
    result.subtitle = strictjson::requireText(j, "subtitle");
    result.author = strictjson::requireText(j, "author");
    result.edgeFont = platform::json::getOptional<framemodel::TextFontFamily>(j, "edgeFont");
    result.textFont = platform::json::getOptional<framemodel::TextFontFamily>(j, "textFont");
    result.longEdge = strictjson::requireInteger(j, "longEdge");
    value = std::move(result);
}

} // namespace borealith::contactsheet
