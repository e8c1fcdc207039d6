#pragma once

// Per-template parameters: paddings in 4096-unit canvas units, colours as hex text, the template's
// own typeface, text sizes and weights, free texts and token lines, and the switches only one
// family of templates reads. Each field is declared once in the table below, with its type and
// initial value; the struct, its JSON keys, decoding and equality are all generated from it.

#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptionEnums.h"
#include "framemodel/PluginFontFamily.h"
#include "framemodel/filmedge/FilmEdgeBacklight.h"
#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeFormat.h"
#include "framemodel/filmedge/FilmEdgeStock.h"
#include "platform/json/Json.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// X(type, member, JSON key (the field name), initial value), in declaration order. Optional fields are
// left out of the JSON when absent; every other key is required when reading.
// clang-format off
#define BOREALITH_FRAME_TEMPLATE_OPTION_FIELDS(X) \
    X(QString, backgroundColor, "backgroundColor", QStringLiteral("#ffffff")) \
    X(QString, textColor, "textColor", QStringLiteral("#000000")) \
    X(QString, glowColor, "glowColor", QStringLiteral("#EE8C80")) \
    X(double, textAlpha, "textAlpha", 1) \
    X(bool, paddingInside, "paddingInside", false) \
    X(double, paddingTop, "paddingTop", 0) \
    X(double, paddingBottom, "paddingBottom", 0) \
    X(double, paddingLeft, "paddingLeft", 0) \
    X(double, paddingRight, "paddingRight", 0) \
    X(PluginFontFamily, fontFamily, "fontFamily", PluginFontFamily::barlow) \
    X(PluginFontStyle, fontStyle, "fontStyle", PluginFontStyle::normal) \
    X(PluginTextAlignment, textAlignment, "textAlignment", PluginTextAlignment::center) \
    X(double, fontWeight, "fontWeight", 300) \
    X(double, fontSize, "fontSize", 70) \
    X(QString, label, "label", QString()) \
    X(QString, artist, "artist", QString()) \
    X(bool, darkMode, "darkMode", false) \
    X(double, secondaryTextFontWeight, "secondaryTextFontWeight", 300) \
    X(QString, topLabel, "topLabel", QString()) \
    X(std::optional<QString>, shotOnLabel, "shotOnLabel", std::nullopt) \
    X(QString, divider, "divider", QStringLiteral("·")) \
    X(QString, template_, "template", QString()) \
    X(QString, template1, "template1", QString()) \
    X(QString, template2, "template2", QString()) \
    X(QString, template3, "template3", QString()) \
    X(QString, template4, "template4", QString()) \
    X(double, margin, "margin", 120) \
    X(double, labelSize, "labelSize", 60) \
    X(double, detailSize, "detailSize", 70) \
    X(double, glowSize, "glowSize", 18) \
    X(double, textMargin, "textMargin", 80) \
    X(bool, compact, "compact", false) \
    X(QString, text, "text", QString()) \
    X(QString, text1, "text1", QString()) \
    X(QString, text2, "text2", QString()) \
    X(QString, text3, "text3", QString()) \
    X(QString, text4, "text4", QString()) \
    X(QString, text5, "text5", QString()) \
    X(double, text1Size, "text1Size", 80) \
    X(double, text2Size, "text2Size", 200) \
    X(double, text3Size, "text3Size", 200) \
    X(double, text4Size, "text4Size", 150) \
    X(double, text5Size, "text5Size", 80) \
    X(double, text1Weight, "text1Weight", 300) \
    X(double, text2Weight, "text2Weight", 500) \
    X(double, text3Weight, "text3Weight", 500) \
    X(double, text4Weight, "text4Weight", 500) \
    X(double, text5Weight, "text5Weight", 300) \
    X(double, shadowSize, "shadowSize", 10) \
    X(bool, hideText, "hideText", false) \
    X(QString, tag, "tag", QStringLiteral("NOTE")) \
    X(QString, title, "title", QString()) \
    X(QString, description1, "description1", QString()) \
    X(QString, description2, "description2", QString()) \
    X(double, tagSize, "tagSize", 140) \
    X(double, titleSize, "titleSize", 120) \
    X(double, descriptionSize, "descriptionSize", 95) \
    X(double, exifSize, "exifSize", 60) \
    X(double, tagWeight, "tagWeight", 700) \
    X(double, titleWeight, "titleWeight", 500) \
    X(double, descriptionWeight, "descriptionWeight", 200) \
    X(double, exifWeight, "exifWeight", 500) \
    X(std::optional<double>, darkroomTimestampX, "darkroomTimestampX", std::nullopt) \
    X(std::optional<double>, darkroomTimestampY, "darkroomTimestampY", std::nullopt) \
    X(std::optional<bool>, darkroomShowsShutter, "darkroomShowsShutter", std::nullopt) \
    X(std::optional<bool>, darkroomShowsAperture, "darkroomShowsAperture", std::nullopt) \
    X(std::optional<bool>, darkroomShowsTime, "darkroomShowsTime", std::nullopt) \
    X(std::optional<bool>, darkroomShowsLocation, "darkroomShowsLocation", std::nullopt) \
    X(std::optional<bool>, doubleLine2Style, "doubleLine2Style", std::nullopt) \
    X(std::optional<double>, doubleLine2Size, "doubleLine2Size", std::nullopt) \
    X(std::optional<double>, doubleLine2Weight, "doubleLine2Weight", std::nullopt) \
    X(std::optional<QString>, doubleLine2Color, "doubleLine2Color", std::nullopt) \
    X(std::optional<FilmEdgeFormat>, filmEdgeFormat, "filmEdgeFormat", std::nullopt) \
    X(std::optional<FilmEdgeFilm>, filmEdgeFilm, "filmEdgeFilm", std::nullopt) \
    X(std::optional<FilmEdgeStock>, filmEdgeStock, "filmEdgeStock", std::nullopt) \
    X(std::optional<FilmEdgeBacklight>, filmEdgeBacklight, "filmEdgeBacklight", std::nullopt) \
    X(std::optional<qint64>, filmEdgeFrameNumber, "filmEdgeFrameNumber", std::nullopt) \
    X(std::optional<double>, filmEdgeGlow, "filmEdgeGlow", std::nullopt) \
    X(std::optional<bool>, filmEdgeShowsBackground, "filmEdgeShowsBackground", std::nullopt) \
    X(std::optional<double>, overlayPositionY, "overlayPositionY", std::nullopt) \
    X(std::optional<bool>, overlayShowsLogo, "overlayShowsLogo", std::nullopt) \
    X(std::optional<QString>, overlayLogoBrand, "overlayLogoBrand", std::nullopt) \
    X(std::optional<double>, exhibitHairlineWidth, "exhibitHairlineWidth", std::nullopt) \
    X(std::optional<QString>, exhibitHairlineColor, "exhibitHairlineColor", std::nullopt) \
    X(std::optional<double>, exhibitCaptionPosition, "exhibitCaptionPosition", std::nullopt) \
    X(std::optional<FrameBackdropStyle>, backdropStyle, "backdropStyle", std::nullopt) \
    X(std::optional<double>, backdropBlur, "backdropBlur", std::nullopt) \
    X(std::optional<double>, backdropDim, "backdropDim", std::nullopt) \
    X(std::optional<bool>, slideShowsMarkings, "slideShowsMarkings", std::nullopt) \
    X(std::optional<bool>, slideSquareWindow, "slideSquareWindow", std::nullopt) \
    X(std::optional<double>, slideMountScale, "slideMountScale", std::nullopt) \
    X(std::optional<qint64>, slideFrameNumber, "slideFrameNumber", std::nullopt) \
    X(std::optional<double>, blurCornerRadius, "blurCornerRadius", std::nullopt)
// clang-format on

namespace borealith::framemodel {

struct FrameTemplateOptions {
#define BOREALITH_DECLARE_FIELD(Type, member, key, initial) Type member = initial;
    BOREALITH_FRAME_TEMPLATE_OPTION_FIELDS(BOREALITH_DECLARE_FIELD)
#undef BOREALITH_DECLARE_FIELD

    // The JSON keys, in declaration order.
    static const std::array<std::string_view, 93>& fieldNames();

    // The default record of a preset: the initial values with what the preset's descriptor sets
    // (FramePresetDescriptors.cpp). Equal records on every call.
    static FrameTemplateOptions defaults(FramePreset preset);

    // Colour of the second line of the double-line bar.
    QString secondLineColorHex() const;

    // Texts are compared exactly, numbers numerically (NaN is never equal, 0 equals -0).
    friend bool operator==(const FrameTemplateOptions&, const FrameTemplateOptions&) = default;
};

// Throws platform::json::EncodingError for a non-finite number only when dumped.
void to_json(platform::json::Json& j, const FrameTemplateOptions& value);
// Strict: a missing or mistyped required key, or an unknown raw text, fails the record.
void from_json(const platform::json::Json& j, FrameTemplateOptions& value);

} // namespace borealith::framemodel
