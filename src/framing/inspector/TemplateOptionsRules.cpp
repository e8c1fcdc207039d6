/*
 * Answers what a preset's editor contains by scanning the sections returned by presetEditor(). The
 * public functions share anyRow, which passes each row together with its section, because a
 * condition may sit on either. Only hasContent takes the caller's flags into account.
 */
#include "framing/inspector/TemplateOptionsRules.h"

#include <algorithm>

namespace borealith::framing::inspector {

using framemodel::FramePreset;

namespace {

bool anyRow(const std::vector<EditorSection>& sections, const auto& predicate)
{
    // An empty list gives false, so a part without sections or rows counts as having nothing.
    return std::any_of(sections.begin(), sections.end(), [&](const EditorSection& section) {
        return std::any_of(section.rows.begin(), section.rows.end(),
                           [&](const EditorRow& row) { return predicate(section, row); });
    });
}

} // namespace

bool hasContent(EditorPart part, FramePreset preset, bool showsBackgroundColor, bool showsSignature)
{
    if (part == EditorPart::advanced) return hasTemplateOptions(preset);
    // Section and row must both be allowed: an option row in a section hidden by the flags does
    // not count.
    return anyRow(presetEditor(preset).part(part), [&](const EditorSection& section, const EditorRow& row) {
        return row.isOption() && section.when.allowedBy(showsBackgroundColor, showsSignature) &&
            row.when.allowedBy(showsBackgroundColor, showsSignature);
    });
}

bool hasTemplateOptions(FramePreset preset)
{
    const PresetEditor& editor = presetEditor(preset);
    const auto option = [](const EditorSection&, const EditorRow& row) { return row.isOption(); };
    return anyRow(editor.copy, option) || anyRow(editor.style, option) || anyRow(editor.advanced, option);
}

const QSet<FramePreset>& signaturePresets()
{
    // Built on the first call and kept, so the returned reference stays valid. Only the copy
    // sections are scanned, and one condition on a section or a row is enough.
    static const QSet<FramePreset> presets = [] {
        QSet<FramePreset> set;
        const auto signature = [](const EditorSection& section, const EditorRow& row) {
            return section.when.needsSignature || row.when.needsSignature;
        };
        for (FramePreset preset : framemodel::kAllFramePresets)
            if (anyRow(presetEditor(preset).copy, signature)) set.insert(preset);
        return set;
    }();
    return presets;
}

} // namespace borealith::framing::inspector
