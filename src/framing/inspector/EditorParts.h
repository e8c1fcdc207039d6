#pragma once

// The parts of the template options editor and the rows they are built from. Each part switches
// over the preset and returns its sections; the rows read and write through the editor's options
// binding (or, for the signature and caption fonts, the configuration).

#include "l10n/AppL10n.h"
#include "framing/inspector/InspectorStack.h"
#include "framing/inspector/Rows.h"
#include "framing/inspector/TemplateOptionBindings.h"

#include <optional>

namespace borealith::framing::inspector {

class TemplateOptionsEditor;

struct EditorContext {
    TemplateOptionsEditor* editor;
    l10n::AppLanguage language;
    OptionsBinding options;

    QString tr(const QString& key) const { return l10n::AppL10n::string(key, language); }
    framemodel::FramePreset preset() const;
    framemodel::FrameTemplateOptions current() const { return options.get(); }
    bool showsBackgroundColor() const;
    bool showsSignature() const;
};

std::vector<SectionSpec> copyPart(const EditorContext& context);
std::vector<SectionSpec> stylePart(const EditorContext& context);
std::vector<SectionSpec> advancedPart(const EditorContext& context);
SectionSpec advancedDisclosureSection(const EditorContext& context);
SectionSpec resetSection(const EditorContext& context);

// ---- Rows -------------------------------------------------------------------------------

// A labelled template text field, registered with the editor for token insertion; `titleKey`
// is the untranslated title (its focus key and the identifier "template-text-" + key).
ViewSpec templateTextRow(const EditorContext& context, const QString& titleKey, const Binding<QString>& text,
                         const std::optional<QString>& placeholderKey = std::nullopt);
// Swatches, the colour well and the code of a colour kept as text.
ViewSpec colorRow(const EditorContext& context, const QString& titleKey, const Binding<QString>& hex);
// The hint and one chip per template token.
ViewSpec tokenBarRow(const EditorContext& context);
// A slider whose writes are held to its range.
ViewSpec plainSliderRow(const EditorContext& context, const QString& titleKey, const Binding<double>& value,
                        double lower, double upper, double step);
// A padding in percent of the 4096-pixel canvas (step 0.5, one decimal).
ViewSpec percentRow(const EditorContext& context, const QString& titleKey, const Binding<double>& pixels,
                    double lower = 0, double upper = 30);
// "%@字号" and "%@字重" of one line (24…200 by 1, 100…900 by 100).
std::vector<ViewSpec> sizeWeightRows(const EditorContext& context, const QString& lineKey, const Binding<double>& size,
                                     const Binding<double>& weight);
ViewSpec optionToggle(const EditorContext& context, const QString& titleKey, const Binding<bool>& value,
                      const QString& identifier = {});
ViewSpec fontFamilyPicker(const EditorContext& context);
ViewSpec fontStylePicker(const EditorContext& context);
ViewSpec alignmentPicker(const EditorContext& context);
// "背景", "文字", "文字不透明度" as switched on (the background only while the editor shows it).
std::vector<ViewSpec> colorRows(const EditorContext& context, bool background, bool text, bool opacity);
std::vector<ViewSpec> backdropControls(const EditorContext& context);

} // namespace borealith::framing::inspector
