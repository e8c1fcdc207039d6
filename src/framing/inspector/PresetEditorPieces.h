#pragma once

// The words the table of preset editors (PresetEditor.cpp) is written in: a maker for each kind
// of row, the conditions a row shows under, and the sections several templates share.
//
//   copy({text(L10N_KEY("署名"), &Options::artist), signatureFont(&Options::artist)})

#include "framing/inspector/ChoiceControls.h"
#include "framing/inspector/PresetEditor.h"

namespace borealith::framing::inspector::pieces {

using Rows = std::vector<EditorRow>;

inline Rows operator+(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Options --------------------------------------------------------------------------------

template <class T>
OptionAccess<T> field(T framemodel::FrameTemplateOptions::*member)
{
    return [member](const OptionsBinding& o) { return optionField(o, member); };
}

template <class T>
OptionAccess<T> optional(std::optional<T> framemodel::FrameTemplateOptions::*member, T absent)
{
    return [member, absent](const OptionsBinding& o) { return optionalField(o, member, absent); };
}

// An enumeration as the integer tags of a picker.
template <class E>
OptionAccess<int> tags(OptionAccess<E> access)
{
    return [access](const OptionsBinding& o) { return enumBinding(access(o)); };
}

// A fraction in percent (fractionPercentBinding).
OptionAccess<double> fraction(std::optional<double> framemodel::FrameTemplateOptions::*member, double absentPercent);
// An optional number limited to a range (limitedOptionalNumber).
OptionAccess<double> limited(std::optional<double> framemodel::FrameTemplateOptions::*member, double absent,
                             double lower, double upper);
OptionAccess<double> percentOf(OptionAccess<double> access);

// ---- Rows -----------------------------------------------------------------------------------

EditorRow text(const QString& titleKey, QString framemodel::FrameTemplateOptions::*member,
               std::optional<QString> placeholderKey = std::nullopt);
EditorRow optionalText(const QString& titleKey, std::optional<QString> framemodel::FrameTemplateOptions::*member,
                       const QString& placeholderKey);
EditorRow toggle(const QString& titleKey, OptionAccess<bool> value, const QString& identifier = {});
// A slider whose writes are held to its range.
EditorRow slider(const QString& titleKey, OptionAccess<double> value, double lower, double upper, double step);
EditorRow slider(const QString& titleKey, double framemodel::FrameTemplateOptions::*member, double lower, double upper,
                 double step);
// 0…100 %, unlimited writes, with a reset to `reset`.
EditorRow position(const QString& titleKey, OptionAccess<double> value, double reset);
EditorRow percent(const QString& titleKey, OptionAccess<double> pixels, double lower = 0, double upper = 30);
EditorRow percent(const QString& titleKey, double framemodel::FrameTemplateOptions::*member, double lower = 0,
                  double upper = 30);
EditorRow sizeWeight(const QString& lineKey, OptionAccess<double> size, OptionAccess<double> weight);
EditorRow sizeWeight(const QString& lineKey, double framemodel::FrameTemplateOptions::*size,
                     double framemodel::FrameTemplateOptions::*weight);
EditorRow color(const QString& titleKey, OptionAccess<QString> hex);
EditorRow choice(const QString& titleKey, std::vector<ChoiceItem> (*items)(const EditorContext&),
                 OptionAccess<int> value, const QString& identifier = {}, const QString& segmentsKey = {});
EditorRow signatureFont(QString framemodel::FrameTemplateOptions::*sample);
EditorRow captionFont(QString framemodel::FrameTemplateOptions::*sample);
// "帧号", 0…99.
EditorRow frameNumber(ui::Binding<double> (*number)(const OptionsBinding&));
// The template's typeface, its style and the text's alignment.
EditorRow fontFamily();
EditorRow fontStyle();
EditorRow alignment();

// ---- When a row shows -----------------------------------------------------------------------

EditorRow withSignature(EditorRow row);
EditorRow withBackgroundColor(EditorRow row);
EditorRow whileOptions(bool (*condition)(const framemodel::FrameTemplateOptions&), EditorRow row);
// A typeface with weights (Digital-7 has one).
bool weightedFace(const framemodel::FrameTemplateOptions& o);
// Any of the darkroom stamp's detail lines is on.
bool darkroomDetails(const framemodel::FrameTemplateOptions& o);
// The film edge's default printing for its film.
QString filmEdgeText(const framemodel::FrameTemplateOptions& o);

// ---- Sections -------------------------------------------------------------------------------

// "文案".
EditorSection copy(Rows rows, const QString& footerKey = {});
// "文案" with the token chips as its footer.
EditorSection tokens(Rows rows);
// The copy of a template whose only text is the signature.
EditorSection signatureOnly(Rows rows);
Rows overlayTexts();
Rows filmSignature();
Rows shotOnTexts(EditorRow metadataLine);
EditorSection nightSkyCopy();

// "背景", "文字", "文字不透明度" as switched on (the background only while the editor shows it).
EditorSection colors(bool background, bool textColor, bool opacity);
EditorSection darkModeColors(const QString& titleKey);
EditorSection glow();
EditorSection backdrop();
EditorSection filmStock();
EditorSection slideMountFrame();

EditorSection typography(Rows rows);
EditorSection margins(const QString& headerKey, Rows rows, const QString& footerKey = {});
Rows paddings();
EditorSection padding();
// The text over the photo (only its distance from the bottom) or under it (four paddings).
EditorSection overlayPadding();
Rows sidesPaddings();
EditorSection textLayout(bool showsAlignment);
EditorSection secondLine();
EditorSection borderWidth();
EditorSection note(const QString& noteKey);
EditorSection position(const QString& titleKey, OptionAccess<double> value, double reset, const QString& footerKey);
// Two lines over or under the photo, each with its size and weight, and their spacing.
EditorSection twoLineTypography();
EditorSection nightSkyTypography();
EditorSection filmTypography();

} // namespace borealith::framing::inspector::pieces
