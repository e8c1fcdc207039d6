#pragma once

// The parts of the template options editor and the rows they are built from. Each part's
// sections are built from the preset's editor description (PresetEditor.h); the rows read and
// write through the editor's options binding (or, for the signature and caption fonts, the
// configuration).

#include "l10n/AppL10n.h"
#include "framing/inspector/InspectorStack.h"
#include "framing/inspector/PresetEditor.h"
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

// The sections of one part for the editor's preset, as its description says.
std::vector<SectionSpec> partSections(const EditorContext& context, EditorPart part);
SectionSpec advancedDisclosureSection(const EditorContext& context);
SectionSpec resetSection(const EditorContext& context);

// ---- Rows -------------------------------------------------------------------------------

// A labelled template text field, registered with the editor for token insertion; `titleKey`
// is the untranslated title (its focus key and the identifier "template-text-" + key).
ViewSpec templateTextRow(const EditorContext& context, const QString& titleKey, const ui::Binding<QString>& text,
                         const std::optional<QString>& placeholderKey = std::nullopt);
// Swatches, the colour well and the code of a colour kept as text.
ViewSpec colorRow(const EditorContext& context, const QString& titleKey, const ui::Binding<QString>& hex);
// The hint and one chip per template token.
ViewSpec tokenBarRow(const EditorContext& context);
// A padding in percent of the 4096-pixel canvas (step 0.5, one decimal).
ViewSpec percentRow(const EditorContext& context, const QString& titleKey, const ui::Binding<double>& pixels,
                    double lower = 0, double upper = 30);
// "%@字号" and "%@字重" of one line (24…200 by 1, 100…900 by 100).
std::vector<ViewSpec> sizeWeightRows(const EditorContext& context, const QString& lineKey,
                                     const ui::Binding<double>& size, const ui::Binding<double>& weight);
ViewSpec optionToggle(const EditorContext& context, const QString& titleKey, const ui::Binding<bool>& value,
                      const QString& identifier = {});
// The border-width quick values, all four sides in one write.
ViewSpec quickWidthButtons(const EditorContext& context);

} // namespace borealith::framing::inspector
