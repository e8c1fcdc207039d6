// The default template options of every preset, as two tables of data: paddings, and the other
// fields each preset sets, named by their JSON keys. Everything a table does not name keeps the
// initial value of FrameTemplateOptions.

#include "framemodel/FrameTemplateOptions.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace borealith::framemodel {

using platform::json::Json;

namespace {

// Paddings of one preset, in the order top, bottom, left, right. The galleryLabel row thus gives
// 400 to the bottom and 100 to the other sides, and the poster row gives 400 above and below, 150
// on the left and 0 on the right. A preset without a row keeps the initial padding of 0 on all
// four sides.
struct PaddingRow {
    FramePreset preset;
    // All four columns have the same type, so swapping two of them in a row still compiles and
    // only shows in the finished frame.
    double top, bottom, left, right;
};

// clang-format off
const PaddingRow kPaddings[] = {
    {FramePreset::border,         100,  100,  100, 100},
    {FramePreset::sequence,        50,   50,   50,  50},
    {FramePreset::galleryLabel,   100,  400,  100, 100},
    {FramePreset::single,         100,  250,  100, 100},
    {FramePreset::double_,        100,  350,  100, 100},
    {FramePreset::shotStack,      200,  300,   50,  50},
    {FramePreset::filmBorder,       0,  120,    0,   0},
    {FramePreset::dataBar,          0,  100,    0,   0},
    {FramePreset::metadataBar,     50,  150,   50,  50},
    {FramePreset::captionLine,    100,  250,  100, 100},
    {FramePreset::captionStack,   100,  350,  100, 100},
    {FramePreset::poster,         400,  400,  150,   0},
    {FramePreset::editorialNote,  250,  125,    0,   0},
    {FramePreset::filmRecord,     964,  964,   88,  88},
    {FramePreset::nightSky,       170,  420,  170, 170},
    {FramePreset::lunarSilver,    150,  340,  150, 150},
    {FramePreset::nocturne,        80,  240,   80,  80},
    {FramePreset::exhibitCaption, 516, 1538,  172, 172},
    {FramePreset::blurBackdrop,   110,  560,  110, 110},
};
// clang-format on

struct OverrideRow {
    // Rows are matched by this value and not by position, so their order is free as long as a
    // preset has a single row. With two rows for one preset, the later one would win on the keys
    // both name.
    FramePreset preset;
    Json fields; // JSON keys and stored values of the fields the preset sets
};

// A function-local static, so the JSON values are built on the first call and not during the
// static initialisation of the program. Later calls return a reference to the same rows.
const std::vector<OverrideRow>& overrideTable()
{
    // Within a row, each inner pair is a key and its value, and the pairs together form one JSON
    // object. Enumerated options are given by their stored text, for example blurred_photo for
    // FrameBackdropStyle::blurredPhoto, because the decoder looks them up that way.
    static const std::vector<OverrideRow> rows{
        {FramePreset::info,
         {{"template1", "{ISO} · {MM} · {F} · {SEC}"},
          {"template2", "{MAKER} {BODY}"},
          {"template3", "{TAKEN_AT}"},
          {"template4", "{LENS}"}}},
        {FramePreset::single, {{"topLabel", "SHOT ON"}, {"template", "{MAKER} {BODY}{LENS}{ISO}{MM}{F}{SEC}"}}},
        {FramePreset::double_,
         {{"topLabel", "SHOT ON"}, {"template1", "{MAKER} {BODY}{LENS}"}, {"template2", "{ISO}{MM}{F}{SEC}"}}},
        {FramePreset::shotLine, {{"shotOnLabel", ""}}},
        {FramePreset::shotStack, {{"topLabel", "SHOT ON"}}},
        {FramePreset::film,
         {{"backgroundColor", "#000000"}, {"textColor", "#FFA500"}, {"fontFamily", "digital-7"}, {"fontSize", 100}}},
        {FramePreset::filmGlow,
         {{"backgroundColor", "#000000"}, {"textColor", "#FF8A00"}, {"fontFamily", "digital-7"}, {"fontSize", 100}}},
        {FramePreset::filmBorder,
         {{"backgroundColor", "#000000"},
          {"textColor", "#FFA500"},
          {"fontFamily", "digital-7"},
          {"fontWeight", 400},
          {"fontSize", 72},
          {"divider", "    "},
          {"template1", "{ISO}{SEC}{F}{MM}"},
          {"template2", "{MAKER}{BODY}"},
          {"template3", "{LENS}"}}},
        {FramePreset::dataBar, {{"backgroundColor", "#000000"}, {"textColor", "#ffffff"}, {"fontWeight", 500}}},
        {FramePreset::metadataBar, {{"backgroundColor", "#1f1f1f"}, {"textColor", "#ffffff"}, {"fontSize", 50}}},
        {FramePreset::captionLine, {{"paddingInside", true}}},
        {FramePreset::captionStack, {{"paddingInside", true}}},
        {FramePreset::poster, {{"text1", "{TAKEN_AT}"}}},
        {FramePreset::filmRecord,
         {{"backgroundColor", "#FFFFFF"},
          {"fontWeight", 700},
          {"fontSize", 96},
          {"template1", "{MAKER} {BODY}"},
          {"template2", "{LENS}"},
          {"margin", 36},
          {"detailSize", 56}}},
        {FramePreset::nightSky,
         {{"backgroundColor", "#07111F"},
          {"textColor", "#DCE8F5"},
          {"fontWeight", 500},
          {"fontSize", 54},
          {"topLabel", "NIGHT SKY"}}},
        {FramePreset::lunarSilver,
         {{"backgroundColor", "#CDD2D9"},
          {"textColor", "#202833"},
          {"fontWeight", 500},
          {"fontSize", 52},
          {"topLabel", "LUNAR SILVER"}}},
        {FramePreset::nocturne,
         {{"backgroundColor", "#050506"}, {"textColor", "#F3F3F0"}, {"fontWeight", 400}, {"fontSize", 48}}},
        {FramePreset::darkroomTimestamp,
         {{"backgroundColor", "#000000"},
          {"textColor", "#FFAA18"},
          {"glowColor", "#FF6A00"},
          {"fontFamily", "digital-7"},
          {"fontWeight", 400},
          {"fontSize", 136},
          {"detailSize", 68},
          {"glowSize", 24},
          {"darkroomTimestampX", 0.5},
          {"darkroomTimestampY", 0.17},
          {"darkroomShowsShutter", false},
          {"darkroomShowsAperture", false}}},
        {FramePreset::filmEdge,
         {{"backgroundColor", "#F4F2EC"},
          {"label", "KODAK PORTRA 400"},
          {"filmEdgeFormat", "135"},
          {"filmEdgeFilm", "kodak_portra_400"},
          {"filmEdgeStock", "color_negative"},
          {"filmEdgeBacklight", "white"},
          {"filmEdgeGlow", 0.35}}},
        {FramePreset::overlayMark,
         {{"backgroundColor", "#000000"},
          {"textColor", "#FFFFFF"},
          {"fontFamily", "Figtree"},
          {"fontWeight", 500},
          {"fontSize", 96},
          {"secondaryTextFontWeight", 400},
          {"divider", "|"},
          {"template1", "{MAKER} {BODY}"},
          {"template2", "{MM}{F}{SEC}{ISO}"},
          {"margin", 36},
          {"detailSize", 76},
          {"shadowSize", 16},
          {"overlayPositionY", 0.92},
          {"overlayShowsLogo", true}}},
        {FramePreset::exhibitCaption,
         {{"backgroundColor", "#FFFFFF"},
          {"fontFamily", "Space Mono"},
          {"fontWeight", 400},
          {"fontSize", 36},
          {"divider", "|"},
          {"margin", 12},
          {"exhibitHairlineWidth", 2},
          {"exhibitHairlineColor", "#000000"},
          {"exhibitCaptionPosition", 0.33}}},
        {FramePreset::slideMount,
         {{"backgroundColor", "#000000"},
          {"textColor", "#F2A93B"},
          {"fontFamily", "din-alternate-bold"},
          {"fontWeight", 700},
          {"label", "E100"},
          {"text2", "SLIDE"},
          {"backdropStyle", "blurred_photo"},
          {"backdropBlur", 0.6},
          {"backdropDim", 0.12},
          {"slideShowsMarkings", true},
          {"slideSquareWindow", true},
          {"slideMountScale", 0.89}}},
        {FramePreset::blurBackdrop,
         {{"backgroundColor", "#1C1C1E"},
          {"textColor", "#FFFFFF"},
          {"fontWeight", 700},
          {"fontSize", 84},
          {"secondaryTextFontWeight", 400},
          {"divider", "|"},
          {"template1", "{MAKER} {BODY}"},
          {"template2", "{MM} {F} {SEC} {ISO} | {TAKEN_AT}"},
          {"margin", 24},
          {"detailSize", 52},
          {"shadowSize", 40},
          {"overlayShowsLogo", true},
          {"backdropStyle", "blurred_photo"},
          {"backdropBlur", 0.6},
          {"backdropDim", 0.12},
          {"blurCornerRadius", 16}}},
    };
    return rows;
}

// Works on the JSON form of the record: it encodes the initial values, overwrites the keys that
// the two tables give, and decodes the result. For dataBar the paddings become 0, 100, 0, 0 and
// fontWeight goes from 300 to 500, while fontSize keeps its initial 70. A preset found in neither
// table gets the plain initial values.
FrameTemplateOptions buildDefaults(FramePreset preset)
{
    // Starting from a complete encoded record matters, because from_json demands every key that is
    // not optional. Absent optional fields have no key yet: darkroomTimestampX, for one, appears
    // only when the darkroomTimestamp row adds 0.5.
    Json record = FrameTemplateOptions{};
    for (const PaddingRow& row : kPaddings) {
        if (row.preset != preset) continue;
        // These four keys do not pass the name check below, so they have to follow any renaming in
        // the field table. Under an old name the decoder would not see the numbers and the padding
        // would stay 0.
        record["paddingTop"] = row.top;
        record["paddingBottom"] = row.bottom;
        record["paddingLeft"] = row.left;
        record["paddingRight"] = row.right;
    }
    const auto& names = FrameTemplateOptions::fieldNames();
    // Overrides run after the paddings, so a padding key in an override row would replace the
    // number from kPaddings. The rows above name only paddingInside, which kPaddings does not
    // cover.
    for (const OverrideRow& row : overrideTable()) {
        if (row.preset != preset) continue;
        for (const auto& [key, value] : row.fields.items()) {
            // A misspelt key would be ignored by the decoder; refuse it loudly instead.
            if (std::find(names.begin(), names.end(), key) == names.end())
                throw std::logic_error("template option defaults name an unknown field: " + key);
            // Replaces the initial value of a required field, or adds the key of an optional field
            // that was left out of the encoded record.
            record[key] = value;
        }
    }
    // A table value of the wrong type or an unknown enumeration text throws here, so each value
    // has to suit the type its field has in the declaration table.
    return record.get<FrameTemplateOptions>();
}

} // namespace

// The first call builds the records of all presets, so an error in either table surfaces then,
// whichever preset was asked for. The language makes the initialisation of the static thread-safe,
// and if it throws, the next call tries again.
FrameTemplateOptions FrameTemplateOptions::defaults(FramePreset preset)
{
    // Built once per preset from the tables; every call hands out its own copy.
    static const auto table = [] {
        // Indexed by the numeric value of the enumerator, so those values must lie between 0 and
        // the array size minus 1.
        std::array<FrameTemplateOptions, kAllFramePresets.size()> records;
        for (FramePreset each : kAllFramePresets) records[std::size_t(each)] = buildDefaults(each);
        return records;
    }();
    return table[std::size_t(preset)];
}

} // namespace borealith::framemodel
