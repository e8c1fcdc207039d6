#pragma once

// The editor of the current preset's template parameters, in up to three parts (copy, style,
// advanced), each a per-preset list of sections that flow into the caller's column. Every
// control reads and writes the preset's options through one options binding, which drops writes
// that change nothing and, when asked to, registers one undo step per change. The editor keeps
// only what the user is looking at: the registry of the text rows built for the preset (so a
// token chip finds the line being edited), the text row that last had focus, whether its own
// advanced disclosure is open.
//
//   auto editor = TemplateOptionsEditor::create(configurationBinding(session), {{EditorPart::copy}});
//   stack->reconcile(editor->sections(language));
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "framemodel/FrameConfiguration.h"
#include "framing/UndoManager.h"
#include "framing/inspector/InspectorStack.h"
#include "framing/inspector/TemplateOptionBindings.h"
#include "framing/inspector/TemplateOptionsRules.h"
#include "framing/inspector/TemplateToken.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace borealith::framing::inspector {

class TemplateOptionsEditor : public std::enable_shared_from_this<TemplateOptionsEditor> {
public:
    struct Flags {
        std::set<EditorPart> parts;
        bool flattensAdvanced = false;
        bool showsBackgroundColor = true;
        bool showsSignature = true;
        bool registersUndo = false;
    };

    static std::shared_ptr<TemplateOptionsEditor> create(ui::Binding<framemodel::FrameConfiguration> configuration,
                                                         Flags flags,
                                                         std::shared_ptr<UndoManager> undoManager = nullptr);

    const Flags& flags() const { return m_flags; }
    void setFlags(Flags flags) { m_flags = std::move(flags); }
    // Asked for a rebuild when the editor's own state changes (its disclosure).
    void setOnStateChanged(std::function<void()> callback) { m_onStateChanged = std::move(callback); }

    // The current preset's options: stored, else the preset's defaults (a read stores nothing).
    OptionsBinding options() const;
    framemodel::FramePreset preset() const { return m_configuration.get().preset; }
    ui::Binding<framemodel::FrameConfiguration> configuration() const { return m_configuration; }

    // The sections of the parts asked for, keyed under `keyPrefix`, titles in `language`.
    std::vector<SectionSpec> sections(const QString& keyPrefix, l10n::AppLanguage language);

    // Replaces the preset's options by its defaults; nothing when they already are stored so.
    void resetTemplateOptions();

    // Focus bookkeeping of the template text rows.
    void setFocusedTextField(std::optional<QString> title);
    const std::optional<QString>& lastFocusedTextField() const { return m_lastFocused; }
    // Appends the token to the focused (else last focused) row registered for this preset, else
    // to the first registered row holding a token; nothing without such a row.
    void insertToken(TemplateToken token);

    // The text rows built for the current preset, in first-built order.
    const QStringList& registeredTextRows() const { return m_order; }
    // Registers a text row built for the current preset (the later binding of a title wins).
    void registerTextRow(const QString& title, ui::Binding<QString> text);

    bool showsAdvancedDisclosure() const { return m_showsDisclosure; }
    void setShowsAdvancedDisclosure(bool open);

private:
    TemplateOptionsEditor(ui::Binding<framemodel::FrameConfiguration> configuration, Flags flags,
                          std::shared_ptr<UndoManager> undoManager);

    void registerUndo(const framemodel::FrameConfiguration& previous, const QString& actionName);

    ui::Binding<framemodel::FrameConfiguration> m_configuration;
    Flags m_flags;
    std::weak_ptr<UndoManager> m_undoManager;
    std::function<void()> m_onStateChanged;
    std::optional<QString> m_focused;
    std::optional<QString> m_lastFocused;
    bool m_showsDisclosure = false;
    std::optional<framemodel::FramePreset> m_registryPreset;
    std::map<QString, ui::Binding<QString>> m_values;
    QStringList m_order;
};

// Puts `configuration` back through `binding` and registers the opposite step, so undo and
// redo alternate for as long as the manager keeps them.
void restoreConfiguration(const framemodel::FrameConfiguration& configuration,
                          const ui::Binding<framemodel::FrameConfiguration>& binding,
                          const std::weak_ptr<UndoManager>& manager, const QString& actionName);

} // namespace borealith::framing::inspector
