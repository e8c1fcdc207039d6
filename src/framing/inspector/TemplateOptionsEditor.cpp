/*
 * Edits the options of the configuration's current preset by reading the whole FrameConfiguration
 * from its binding, changing one entry of optionsByPreset in a copy and setting the copy back. The
 * earlier configuration goes to registerUndo before the write, so an undo step holds a complete
 * snapshot. Beside this, registerTextRow fills a registry tagged with its preset, and insertToken
 * picks its target there. sections() assembles the list of sections from the flags and the
 * disclosure state.
 */
#include "framing/inspector/TemplateOptionsEditor.h"

#include "l10n/AppL10n.h"
#include "framing/inspector/EditorParts.h"

namespace borealith::framing::inspector {

using framemodel::FrameConfiguration;
using framemodel::FrameTemplateOptions;

std::shared_ptr<TemplateOptionsEditor> TemplateOptionsEditor::create(ui::Binding<FrameConfiguration> configuration,
                                                                     Flags flags,
                                                                     std::shared_ptr<UndoManager> undoManager)
{
    // The constructor is private, so std::make_shared could not reach it. The object has to be
    // owned by a shared_ptr, since options() calls shared_from_this(), which throws without an
    // owner.
    return std::shared_ptr<TemplateOptionsEditor>(
        new TemplateOptionsEditor(std::move(configuration), std::move(flags), std::move(undoManager)));
}

TemplateOptionsEditor::TemplateOptionsEditor(ui::Binding<FrameConfiguration> configuration, Flags flags,
                                             std::shared_ptr<UndoManager> undoManager)
    : m_configuration(std::move(configuration)),
      m_flags(std::move(flags)),
      m_undoManager(undoManager)
{}

// Takes everything by value into the new step, so undo still works after the editor is gone. After
// a change from A to B, undo calls this with A: it reads B, sets A and registers B for redo.
void restoreConfiguration(const FrameConfiguration& configuration, const ui::Binding<FrameConfiguration>& binding,
                          const std::weak_ptr<UndoManager>& manager, const QString& actionName)
{
    // Must be read before the set below, or the opposite step would hold the configuration just
    // restored.
    const FrameConfiguration current = binding.get();
    binding.set(configuration);
    if (auto undo = manager.lock()) {
        undo->registerUndo(undo.get(), [current, binding, manager, actionName] {
            restoreConfiguration(current, binding, manager, actionName);
        });
        undo->setActionName(actionName);
    }
}

// Call this before writing. The snapshot covers the whole configuration, so undoing also brings
// back the preset that was current then.
void TemplateOptionsEditor::registerUndo(const FrameConfiguration& previous, const QString& actionName)
{
    if (!m_flags.registersUndo) return;
    auto undo = m_undoManager.lock();
    if (!undo) return;
    const auto binding = m_configuration;
    // The closure goes to the manager itself, so a strong pointer in it could keep the manager
    // alive through its own steps.
    const std::weak_ptr<UndoManager> manager = undo;
    undo->registerUndo(undo.get(), [previous, binding, manager, actionName] {
        restoreConfiguration(previous, binding, manager, actionName);
    });
    undo->setActionName(actionName);
}

// Both functions capture the configuration binding and at most a weak editor. A control that
// outlives the editor can still read and write; only the undo step is lost.
OptionsBinding TemplateOptionsEditor::options() const
{
    const std::weak_ptr<const TemplateOptionsEditor> weak = shared_from_this();
    const auto configuration = m_configuration;
    return {[configuration] { return configuration.get().currentOptions(); },
            [weak, configuration](FrameTemplateOptions options) {
                const FrameConfiguration previous = configuration.get();
                // Returning before registerUndo keeps empty steps out of the undo history. Writing
                // the defaults to a preset with nothing stored also leaves it unstored.
                if (options == previous.currentOptions()) return;
                // shared_from_this() gives a pointer to const in this const method, while
                // registerUndo is not const.
                if (auto self = std::const_pointer_cast<TemplateOptionsEditor>(weak.lock()))
                    self->registerUndo(previous, L10N_KEY("调整模板参数"));
                FrameConfiguration next = configuration.get();
                // The key is the preset at the time of the write, not the one current when
                // options() was called.
                next.optionsByPreset[next.preset] = std::move(options);
                configuration.set(std::move(next));
            }};
}

void TemplateOptionsEditor::resetTemplateOptions()
{
    const FrameConfiguration previous = m_configuration.get();
    FrameConfiguration next = previous;
    next.optionsByPreset[next.preset] = FrameTemplateOptions::defaults(next.preset);
    // Compared before registering, so a reset that yields an equal configuration neither adds an
    // undo step nor writes.
    if (next == previous) return;
    registerUndo(previous, L10N_KEY("恢复模板默认值"));
    m_configuration.set(std::move(next));
}

// An empty title clears only m_focused. After focusing "A" and then losing focus, m_lastFocused is
// still "A", so a token inserted next goes to row "A".
void TemplateOptionsEditor::setFocusedTextField(std::optional<QString> title)
{
    m_focused = title;
    if (title) m_lastFocused = std::move(title);
}

void TemplateOptionsEditor::registerTextRow(const QString& title, ui::Binding<QString> text)
{
    const auto current = preset();
    // The first row registered for another preset empties the registry; until then the old rows
    // remain, which is why insertToken compares presets too.
    if (m_registryPreset != current) {
        m_registryPreset = current;
        m_values.clear();
        m_order.clear();
    }
    // Tested before the assignment below, which creates the entry. A title registered again thus
    // keeps its place in m_order and only its binding changes.
    if (!m_values.count(title)) m_order.append(title);
    m_values[title] = std::move(text);
}

void TemplateOptionsEditor::insertToken(TemplateToken token)
{
    // Rows of another preset are stale: the registry belongs to the preset it was filled for.
    if (m_registryPreset != preset()) return;
    const ui::Binding<QString>* target = nullptr;
    const std::optional<QString> candidate = m_focused ? m_focused : m_lastFocused;
    if (candidate)
        if (auto it = m_values.find(*candidate); it != m_values.end()) target = &it->second;
    // Reached when no row has had focus or when that title is not registered for this preset. The
    // search walks m_order because the map is sorted by title, not by the order of building.
    if (!target) {
        for (const QString& title : m_order) {
            auto it = m_values.find(title);
            if (it != m_values.end() && it->second.get().contains(QLatin1Char('{'))) {
                target = &it->second;
                break;
            }
        }
    }
    if (!target) return;
    // The text is read through the binding now, so the token is added to the row's present
    // content.
    target->set(appending(token, target->get()));
}

void TemplateOptionsEditor::setShowsAdvancedDisclosure(bool open)
{
    if (open == m_showsDisclosure) return;
    // Set before the callback, because a rebuild started there reads this value in sections().
    m_showsDisclosure = open;
    if (m_onStateChanged) m_onStateChanged();
}

// The order is fixed as copy, style, advanced, whatever the flags hold. The context carries a raw
// pointer to this editor.
std::vector<SectionSpec> TemplateOptionsEditor::sections(const QString& keyPrefix, l10n::AppLanguage language)
{
    EditorContext context{this, language, options()};
    std::vector<SectionSpec> list;
    const auto append = [&](std::vector<SectionSpec> more) {
        for (SectionSpec& section : more) {
            section.key = keyPrefix + section.key;
            list.push_back(std::move(section));
        }
    };
    if (m_flags.parts.count(EditorPart::copy)) append(partSections(context, EditorPart::copy));
    if (m_flags.parts.count(EditorPart::style)) append(partSections(context, EditorPart::style));
    if (m_flags.parts.count(EditorPart::advanced)) {
        if (m_flags.flattensAdvanced)
            append(partSections(context, EditorPart::advanced));
        else {
            // While the disclosure is closed, the advanced part adds just this section and, below,
            // the reset, which does not depend on the disclosure being open.
            append({advancedDisclosureSection(context)});
            if (m_showsDisclosure) append(partSections(context, EditorPart::advanced));
        }
        if (hasTemplateOptions(preset())) append({resetSection(context)});
    }
    return list;
}

} // namespace borealith::framing::inspector
