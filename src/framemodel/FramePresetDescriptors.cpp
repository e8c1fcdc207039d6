// One descriptor per preset, in declaration order: the one place a preset's stored raw value,
// English title, family, inspector traits, canvas rule and default options are written. Options
// a preset's defaults leave out keep the initial values of FrameTemplateOptions.

#include "framemodel/FramePresetDescriptor.h"

#include "framemodel/FrameTemplateOptions.h"

namespace borealith::framemodel {

namespace {

using M = FrameMetadataField;
using W = FrameWidthControl;
using P = FramePreset;
using O = FrameTemplateOptions;
// Presets that use kAll follow whatever FrameMetadataFields::all() returns, while those that spell
// out their fields keep exactly that list when a new field is added.
constexpr FrameMetadataFields kAll = FrameMetadataFields::all();

// An entry's index equals its enumerator's value, so presetDescriptor can read it without a
// search. An entry without .aspect keeps canvas::photoAlone, as film and poster do. One without
// .defaults keeps a null pointer, as original and cinema do, so a caller has to test the pointer
// before calling it. The lambdas capture nothing, which lets them convert to the plain function
// pointer in the descriptor; each call builds a fresh FrameTemplateOptions. Designators, here and
// in the options, have to follow the order in which the struct declares its members.
constexpr std::array<FramePresetDescriptor, kFramePresetCount> kDescriptors{{
    {.preset = P::original,
     .rawValue = "no_frame",
     .englishTitle = "Original",
     .family = "original",
     .variantTitle = "原图",
     .traits = {.metadataFields = {M::location}}},
    {.preset = P::border,
     .rawValue = "just_frame",
     .englishTitle = "Border",
     .family = "border",
     .variantTitle = "边框",
     .traits = {.showsPaperControl = true, .widthControl = W::uniformBorder, .metadataFields = {M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] { return O{.paddingTop = 100, .paddingBottom = 100, .paddingLeft = 100, .paddingRight = 100}; }},
    {.preset = P::sequence,
     .rawValue = "sequence",
     .englishTitle = "Continuous Sequence",
     .family = "border",
     .traits = {.showsPaperControl = true,
                .widthControl = W::uniformBorder,
                .allowsRatio = false,
                .metadataFields = {M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] { return O{.paddingTop = 50, .paddingBottom = 50, .paddingLeft = 50, .paddingRight = 50}; }},
    {.preset = P::galleryLabel,
     .rawValue = "simple",
     .englishTitle = "Gallery Label",
     .family = "gallery",
     .variantTitle = "画廊标签",
     .traits = {.widthControl = W::scaledBorder, .metadataFields = {M::maker, M::model, M::exposure, M::date, M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] { return O{.paddingTop = 100, .paddingBottom = 400, .paddingLeft = 100, .paddingRight = 100}; }},
    {.preset = P::info,
     .rawValue = "strap",
     .englishTitle = "Info Strip",
     .family = "info-bar",
     .variantTitle = "经典",
     .traits = {.metadataFields = kAll},
     .aspect = canvas::aroundInfoStrip,
     .defaults = [] {
         // No padding is set, so all four keep their initial values; this preset's canvas comes
         // from aroundInfoStrip and not from aroundPaddings. The separators between the exposure
         // tokens are written into template1 itself, and the divider option is left alone.
         return O{.template1 = "{ISO} · {MM} · {F} · {SEC}",
                  .template2 = "{MAKER} {BODY}",
                  .template3 = "{TAKEN_AT}",
                  .template4 = "{LENS}"};
     }},
    {.preset = P::single,
     .rawValue = "one_line",
     .englishTitle = "Single Line",
     .family = "info-line",
     .variantTitle = "1 行",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = kAll},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // The single text goes in template_, whereas the two-line preset fills template1 and
         // template2. The trailing underscore is needed because template is a C++ keyword.
         return O{.paddingTop = 100, .paddingBottom = 250, .paddingLeft = 100, .paddingRight = 100,
                  .topLabel = "SHOT ON", .template_ = "{MAKER} {BODY}{LENS}{ISO}{MM}{F}{SEC}"};
     }},
    {.preset = P::double_,
     .rawValue = "two_line",
     .englishTitle = "Double Line",
     .family = "info-line",
     .variantTitle = "2 行",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = kAll},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // These are the options of P::single with the one template split in two after {LENS} and
         // paddingBottom raised from 250 to 350. A token moved between the lines has to be removed
         // from the other string, or it is listed twice.
         return O{.paddingTop = 100, .paddingBottom = 350, .paddingLeft = 100, .paddingRight = 100,
                  .topLabel = "SHOT ON", .template1 = "{MAKER} {BODY}{LENS}", .template2 = "{ISO}{MM}{F}{SEC}"};
     }},
    {.preset = P::shotLine,
     .rawValue = "shot_on_one_line",
     .englishTitle = "Shot Line",
     .family = "shot-on",
     .variantTitle = "1 行",
     .traits = {.showsPaperControl = true, .metadataFields = {M::maker, M::model, M::lens, M::exposure, M::location}},
     .aspect = canvas::aroundShotLine,
     .defaults = [] { return O{.shotOnLabel = ""}; }},
    {.preset = P::shotStack,
     .rawValue = "shot_on_two_line",
     .englishTitle = "Shot Stack",
     .family = "shot-on",
     .variantTitle = "2 行",
     .traits = {.showsPaperControl = true,
                .widthControl = W::scaledBorder,
                .metadataFields = {M::maker, M::model, M::exposure, M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // Only the paddings and the label differ from the initial values: no template is given
         // here, unlike in single and double_. The vertical paddings add up to 200 + 300 = 500 and
         // the horizontal ones to 50 + 50 = 100.
         return O{.paddingTop = 200, .paddingBottom = 300, .paddingLeft = 50, .paddingRight = 50, .topLabel = "SHOT ON"};
     }},
    {.preset = P::film,
     .rawValue = "film",
     .englishTitle = "Film",
     .family = "film",
     .variantTitle = "标准",
     .traits = {.metadataFields = kAll},
     .defaults = [] {
         // No padding is set and the entry has no .aspect, so the canvas rule stays photoAlone.
         return O{.backgroundColor = "#000000", .textColor = "#FFA500", .fontFamily = PluginFontFamily::digital7,
                  .fontSize = 100};
     }},
    {.preset = P::filmGlow,
     .rawValue = "film_glow",
     .englishTitle = "Film Glow",
     .family = "film",
     .variantTitle = "辉光",
     .traits = {.metadataFields = kAll},
     .defaults = [] {
         // The same options as P::film except for textColor. glowColor and glowSize are not set
         // here and keep their initial values, so a change to those initial values reaches this
         // preset.
         return O{.backgroundColor = "#000000", .textColor = "#FF8A00", .fontFamily = PluginFontFamily::digital7,
                  .fontSize = 100};
     }},
    {.preset = P::filmBorder,
     .rawValue = "film_border",
     .englishTitle = "Film Border",
     .family = "film-border",
     .variantTitle = "胶片边条",
     .traits = {.showsPaperControl = true, .widthControl = W::bottomBar, .metadataFields = kAll},
     .aspect = canvas::aroundFilmBorder,
     .defaults = [] {
         // Of the paddings only the bottom one is set, in line with the bottomBar width control in
         // the traits. The tokens stand in the templates with nothing between them; the divider of
         // four spaces is a separate option, so editing one does not change the other.
         return O{.backgroundColor = "#000000", .textColor = "#FFA500", .paddingBottom = 120,
                  .fontFamily = PluginFontFamily::digital7, .fontWeight = 400, .fontSize = 72, .divider = "    ",
                  .template1 = "{ISO}{SEC}{F}{MM}", .template2 = "{MAKER}{BODY}", .template3 = "{LENS}"};
     }},
    {.preset = P::dataBar,
     .rawValue = "monitor",
     .englishTitle = "Data Bar",
     .family = "info-bar",
     .variantTitle = "四格",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = {M::exposure, M::location}},
     .aspect = canvas::aroundDataBar,
     .defaults = [] {
         // The other three paddings keep their initial values, and no template is set, although
         // the traits list exposure and location as fields.
         return O{.backgroundColor = "#000000", .textColor = "#ffffff", .paddingBottom = 100, .fontWeight = 500};
     }},
    {.preset = P::metadataBar,
     .rawValue = "lightroom",
     .englishTitle = "Metadata Bar",
     .family = "info-bar",
     .variantTitle = "深色条",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = kAll},
     .aspect = canvas::aroundMetadataBar,
     .defaults = [] {
         // The bottom padding is three times the others, 150 against 50. The canvas rule is
         // aroundMetadataBar, so a change to these numbers has to be checked against that rule and
         // not against aroundPaddings.
         return O{.backgroundColor = "#1f1f1f", .textColor = "#ffffff", .paddingTop = 50, .paddingBottom = 150,
                  .paddingLeft = 50, .paddingRight = 50, .fontSize = 50};
     }},
    {.preset = P::captionLine,
     .rawValue = "custom_one_line",
     .englishTitle = "Caption Line",
     .family = "caption",
     .variantTitle = "1 行",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = {M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // paddingInside is turned on by the two caption presets alone. No caption text is given,
         // so the text options start from their initial values.
         return O{.paddingInside = true, .paddingTop = 100, .paddingBottom = 250, .paddingLeft = 100,
                  .paddingRight = 100};
     }},
    {.preset = P::captionStack,
     .rawValue = "custom_two_line",
     .englishTitle = "Caption Stack",
     .family = "caption",
     .variantTitle = "2 行",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = {M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // Differs from P::captionLine in paddingBottom alone, 350 against 250, the same step as
         // between P::single and P::double_.
         return O{.paddingInside = true, .paddingTop = 100, .paddingBottom = 350, .paddingLeft = 100,
                  .paddingRight = 100};
     }},
    {.preset = P::poster,
     .rawValue = "poster",
     .englishTitle = "Editorial Poster",
     .family = "poster",
     .variantTitle = "杂志海报",
     .traits = {.metadataFields = {M::date, M::location}},
     .defaults = [] {
         // These paddings do not enter through aroundPaddings: the entry has no .aspect, so its
         // canvas rule is photoAlone. paddingRight is left at its initial value, so the left and
         // right sides are set independently. text1 holds a token, not fixed text.
         return O{.paddingTop = 400, .paddingBottom = 400, .paddingLeft = 150, .text1 = "{TAKEN_AT}"};
     }},
    {.preset = P::editorialNote,
     .rawValue = "tip",
     .englishTitle = "Editorial Note",
     .family = "note",
     .variantTitle = "编辑笔记",
     .traits = {.metadataFields = {M::exposure, M::location}},
     .defaults = [] { return O{.paddingTop = 250, .paddingBottom = 125}; }},
    {.preset = P::cinema,
     .rawValue = "cinema_scope",
     .englishTitle = "Cinema Matte",
     .family = "cinema",
     .variantTitle = "电影宽幅",
     .traits = {.allowsRatio = false, .offersFit = false, .metadataFields = {M::location}},
     .aspect = canvas::cinemaMatte},
    {.preset = P::filmRecord,
     .rawValue = "film_record",
     .englishTitle = "Film Record",
     .family = "film-record",
     .variantTitle = "胶片记录",
     .traits = {.showsPaperControl = true, .widthControl = W::scaledBorder, .metadataFields = {M::maker, M::model, M::lens}},
     .aspect = canvas::captionCard,
     .defaults = [] {
         // Top and bottom are equal, 964 + 964 = 1928 in all, against 88 + 88 = 176 for the sides.
         // The canvas rule is captionCard, which exhibitCaption and slideMount use too, so a
         // change to that rule has to be tried on all three.
         return O{.backgroundColor = "#FFFFFF", .paddingTop = 964, .paddingBottom = 964, .paddingLeft = 88,
                  .paddingRight = 88, .fontWeight = 700, .fontSize = 96, .template1 = "{MAKER} {BODY}",
                  .template2 = "{LENS}", .margin = 36, .detailSize = 56};
     }},
    {.preset = P::nightSky,
     .rawValue = "night_sky",
     .englishTitle = "Night Sky",
     .family = "night",
     .variantTitle = "深空",
     .traits = {.metadataFields = kAll},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // The sides and the top share 170 while the bottom has 420, which is 250 more. The fixed
         // topLabel repeats the English title in capitals as a separate string, so renaming the
         // preset leaves it as it is.
         return O{.backgroundColor = "#07111F", .textColor = "#DCE8F5", .paddingTop = 170, .paddingBottom = 420,
                  .paddingLeft = 170, .paddingRight = 170, .fontWeight = 500, .fontSize = 54, .topLabel = "NIGHT SKY"};
     }},
    {.preset = P::lunarSilver,
     .rawValue = "lunar_silver",
     .englishTitle = "Lunar Silver",
     .family = "night",
     .variantTitle = "月银",
     .traits = {.metadataFields = {M::exposure, M::date, M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // A light background with dark text, the reverse of the other two presets in the night
         // family. A default colour changed here should be weighed together with its partner,
         // since the two are stored as unrelated strings.
         return O{.backgroundColor = "#CDD2D9", .textColor = "#202833", .paddingTop = 150, .paddingBottom = 340,
                  .paddingLeft = 150, .paddingRight = 150, .fontWeight = 500, .fontSize = 52,
                  .topLabel = "LUNAR SILVER"};
     }},
    {.preset = P::nocturne,
     .rawValue = "nocturne",
     .englishTitle = "Nocturne",
     .family = "night",
     .variantTitle = "纯黑",
     .traits = {.metadataFields = {M::exposure, M::date, M::location}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // Unlike the other two night presets it sets no topLabel, so the initial value of that
         // option applies.
         return O{.backgroundColor = "#050506", .textColor = "#F3F3F0", .paddingTop = 80, .paddingBottom = 240,
                  .paddingLeft = 80, .paddingRight = 80, .fontWeight = 400, .fontSize = 48};
     }},
    {.preset = P::darkroomTimestamp,
     .rawValue = "darkroom_timestamp",
     .englishTitle = "Darkroom Time",
     .family = "darkroom",
     .variantTitle = "暗房时间",
     .defaults = [] {
         // The main size is twice the detail size, 136 against 68, but both are plain numbers, so
         // scaling one does not carry the other along. The shutter and aperture switches are
         // written out as false, which keeps them off here whatever initial values the options
         // have.
         return O{.backgroundColor = "#000000", .textColor = "#FFAA18", .glowColor = "#FF6A00",
                  .fontFamily = PluginFontFamily::digital7, .fontWeight = 400, .fontSize = 136, .detailSize = 68,
                  .glowSize = 24, .darkroomTimestampX = 0.5, .darkroomTimestampY = 0.17,
                  .darkroomShowsShutter = false, .darkroomShowsAperture = false};
     }},
    {.preset = P::filmEdge,
     .rawValue = "film_edge",
     .englishTitle = "Film Edge",
     .family = "film-edge",
     .variantTitle = "胶片片边",
     .traits = {.offersFit = false, .metadataFields = {M::exposure, M::date}},
     .aspect = canvas::filmEdgeStrip,
     .defaults = [] {
         // The film is given twice: as text in label and as a value in filmEdgeFilm, with
         // filmEdgeStock set beside it. Nothing in this table ties the three together, so a
         // different default film means changing each of them.
         return O{.backgroundColor = "#F4F2EC", .label = "KODAK PORTRA 400", .filmEdgeFormat = FilmEdgeFormat::f135,
                  .filmEdgeFilm = FilmEdgeFilm::kodakPortra400, .filmEdgeStock = FilmEdgeStock::colorNegative,
                  .filmEdgeBacklight = FilmEdgeBacklight::white, .filmEdgeGlow = 0.35};
     }},
    {.preset = P::overlayMark,
     .rawValue = "overlay_mark",
     .englishTitle = "Overlay Mark",
     .family = "overlay",
     .variantTitle = "叠字",
     .traits = {.metadataFields = {M::maker, M::model, M::lens, M::exposure, M::date}},
     .defaults = [] {
         // The entry keeps the photoAlone canvas rule and sets no padding. The template2 tokens
         // follow each other without separators, and divider is given on its own.
         return O{.backgroundColor = "#000000", .textColor = "#FFFFFF", .fontFamily = PluginFontFamily::figtree,
                  .fontWeight = 500, .fontSize = 96, .secondaryTextFontWeight = 400, .divider = "|",
                  .template1 = "{MAKER} {BODY}", .template2 = "{MM}{F}{SEC}{ISO}", .margin = 36, .detailSize = 76,
                  .shadowSize = 16, .overlayPositionY = 0.92, .overlayShowsLogo = true};
     }},
    {.preset = P::exhibitCaption,
     .rawValue = "exhibit_caption",
     .englishTitle = "Exhibit Caption",
     .family = "exhibit",
     .variantTitle = "展签",
     .traits = {.showsPaperControl = true, .metadataFields = {M::maker, M::model}},
     .aspect = canvas::captionCard,
     .defaults = [] {
         // The paddings are uneven on purpose of the values alone: 516 above and 1538 below make
         // 2054, against 172 + 172 = 344 for the sides. The hairline has its own colour and width,
         // so changing textColor does not touch it.
         return O{.backgroundColor = "#FFFFFF", .paddingTop = 516, .paddingBottom = 1538, .paddingLeft = 172,
                  .paddingRight = 172, .fontFamily = PluginFontFamily::spaceMono, .fontWeight = 400, .fontSize = 36,
                  .divider = "|", .margin = 12, .exhibitHairlineWidth = 2, .exhibitHairlineColor = "#000000",
                  .exhibitCaptionPosition = 0.33};
     }},
    {.preset = P::slideMount,
     .rawValue = "slide_mount",
     .englishTitle = "Slide Mount",
     .family = "slide-mount",
     .variantTitle = "幻灯片框",
     .traits = {.showsPaperControl = true, .editsOwnBackground = true, .offersFit = false},
     .aspect = canvas::captionCard,
     .defaults = [] {
         // No padding is set, though the rule is captionCard as for filmRecord and exhibitCaption,
         // which both give all four. The traits list no metadata fields, and the texts here are
         // fixed strings without tokens.
         return O{.backgroundColor = "#000000", .textColor = "#F2A93B", .fontFamily = PluginFontFamily::dinAlternate,
                  .fontWeight = 700, .label = "E100", .text2 = "SLIDE", .backdropStyle = FrameBackdropStyle::blurredPhoto,
                  .backdropBlur = 0.6, .backdropDim = 0.12, .slideShowsMarkings = true, .slideSquareWindow = true,
                  .slideMountScale = 0.89};
     }},
    {.preset = P::blurBackdrop,
     .rawValue = "blur_backdrop",
     .englishTitle = "Blur Backdrop",
     .family = "blur-backdrop",
     .variantTitle = "模糊背景",
     .traits = {.showsPaperControl = true,
                .editsOwnBackground = true,
                .offersFit = false,
                .metadataFields = {M::maker, M::model, M::exposure, M::date}},
     .aspect = canvas::aroundPaddings,
     .defaults = [] {
         // The backdrop style, blur and dim equal those of slideMount, but they are written out in
         // both places and can drift apart. template2 carries its own spaces and a literal bar
         // before {TAKEN_AT}, so a change to divider does not alter that bar in the string.
         return O{.backgroundColor = "#1C1C1E", .textColor = "#FFFFFF", .paddingTop = 110, .paddingBottom = 560,
                  .paddingLeft = 110, .paddingRight = 110, .fontWeight = 700, .fontSize = 84,
                  .secondaryTextFontWeight = 400, .divider = "|", .template1 = "{MAKER} {BODY}",
                  .template2 = "{MM} {F} {SEC} {ISO} | {TAKEN_AT}", .margin = 24, .detailSize = 52, .shadowSize = 40,
                  .overlayShowsLogo = true, .backdropStyle = FrameBackdropStyle::blurredPhoto, .backdropBlur = 0.6,
                  .backdropDim = 0.12, .blurCornerRadius = 16};
     }},
}};

// Compares each entry's preset with its own index, which relies on the enumerators counting up
// from 0 without gaps. With info and single swapped, index 4 would hold single while
// FramePreset(4) is info, and the result would be false.
constexpr bool inDeclarationOrder()
{
    // A table that is too short is caught here as well: the array fills the missing entries at the
    // end with default descriptors, whose preset is original, and that matches index 0 only.
    for (std::size_t i = 0; i < kDescriptors.size(); ++i)
        if (kDescriptors[i].preset != FramePreset(i)) return false;
    return true;
}
// Makes a misplaced or missing entry a build error. Without it presetDescriptor would quietly
// return another preset's descriptor.
static_assert(inDeclarationOrder(), "one descriptor per preset, in the enumeration's order");

} // namespace

// Takes the stored names from the descriptors, so the JSON mapping at the end of the file needs no
// second list. It has to be constexpr, because that mapping is initialised at compile time, and
// its deduced return type means it must be defined before it is used.
constexpr auto presetRawValues()
{
    return rawValuePairs(kDescriptors, &FramePresetDescriptor::preset);
}

// The span refers to the static table and copies nothing, so it stays valid for the whole run. Its
// extent is part of the type, which lets callers rely on the count at compile time.
std::span<const FramePresetDescriptor, kFramePresetCount> presetDescriptors()
{
    return kDescriptors;
}

// Returns a reference into the static table, which callers may keep.
const FramePresetDescriptor& presetDescriptor(FramePreset preset)
{
    // The index is not checked, so preset has to be a declared enumerator and not a number cast
    // from elsewhere. P::border, for example, has the value 1 and reads the second entry.
    return kDescriptors[std::size_t(preset)];
}

// Returns the fixed English text, not the localisation key in variantTitle, so the result is the
// same in every interface language.
QString englishTitle(FramePreset preset)
{
    const std::string_view title = presetDescriptor(preset).englishTitle;
    // The length is passed along because a string_view does not promise a terminating null. The
    // conversion makes a QString with its own storage.
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

} // namespace borealith::framemodel

// constinit makes the compiler reject this definition if it would need code at start-up. Static
// objects in other source files can therefore read the mapping during their own initialisation,
// whatever the order. It stands outside the framemodel namespace because a member of EnumTraits
// has to be defined in a namespace that encloses it.
constinit const std::array<std::pair<borealith::framemodel::FramePreset, std::string_view>,
                           borealith::framemodel::kFramePresetCount>
    borealith::platform::json::EnumTraits<borealith::framemodel::FramePreset>::values =
        borealith::framemodel::presetRawValues();
