#pragma once

// Each preset's template options editor, described once as data: its copy, style and advanced
// sections, and in each the rows with their untranslated title, the control, the option it
// edits, its range and when it shows. The editor's parts are built from this description
// (EditorParts.h), and the rules that need no widget (TemplateOptionsRules.h) are read from it,
// so a new template's editor is one entry of the table in PresetEditor.cpp.

#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"
#include "framing/inspector/TemplateOptionBindings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace borealith::ui {
struct ChoiceItem;
}

namespace borealith::framing::inspector {

using ui::ChoiceItem;
struct EditorContext;
struct ViewSpec;

// Makes a control's binding from the editor's options binding.
template <class T>
using OptionAccess = std::function<ui::Binding<T>(const OptionsBinding&)>;

// When a row or section shows. The flags are the editor's own (the framing inspector shows the
// signature and the paper's colour elsewhere); the condition reads the preset's current options.
struct Availability {
    bool needsSignature = false;
    bool needsBackgroundColor = false;
    bool (*whileOptions)(const framemodel::FrameTemplateOptions&) = nullptr;

    // Whether the editor's flags let it show, whatever the options.
    bool allowedBy(bool showsBackgroundColor, bool showsSignature) const
    {
        return (!needsSignature || showsSignature) && (!needsBackgroundColor || showsBackgroundColor);
    }
};

namespace control {

// A template text line (token chips append to it); the placeholder is a title key, or made
// from the options.
struct TextLine {
    OptionAccess<QString> value;
    std::optional<QString> placeholderKey = std::nullopt;
    QString (*placeholderFor)(const framemodel::FrameTemplateOptions&) = nullptr;
};
struct Toggle {
    OptionAccess<bool> value;
    QString identifier = {};
};
// A slider and its number field; `clamps` holds writes to the range, `reset` adds a reset item.
struct Slider {
    OptionAccess<double> value;
    double lower = 0;
    double upper = 100;
    double step = 1;
    QString suffix = {};
    bool clamps = true;
    std::optional<double> reset = std::nullopt;
};
// A padding of the 4096-pixel canvas shown in percent.
struct Percent {
    OptionAccess<double> pixels;
    double lower = 0;
    double upper = 30;
};
// The size and weight sliders of one text line; the row's title is the line's.
struct SizeWeight {
    OptionAccess<double> size;
    OptionAccess<double> weight;
};
struct Color {
    OptionAccess<QString> hex;
};
// A menu picker, or an ink segmented picker under the row key `segmentsKey`.
struct Choice {
    std::vector<ChoiceItem> (*items)(const EditorContext&);
    OptionAccess<int> value;
    QString identifier = {};
    QString segmentsKey = {};
};
// The signature's or the captions' typeface, kept in the configuration, with a sample text.
struct TextFont {
    enum class Role { signature, caption } role;
    QString framemodel::FrameTemplateOptions::*sample;
};
// A fixed note; the row's title is its text. Not an option.
struct Note {};
// A control built in code.
struct Custom {
    ViewSpec (*build)(const EditorContext&);
};

} // namespace control

using EditorControl =
    std::variant<control::TextLine, control::Toggle, control::Slider, control::Percent, control::SizeWeight,
                 control::Color, control::Choice, control::TextFont, control::Note, control::Custom>;

struct EditorRow {
    QString titleKey;
    EditorControl control;
    Availability when = {};

    // Whether the row sets an option (a note does not).
    bool isOption() const { return !std::holds_alternative<control::Note>(control); }
};

struct EditorSection {
    QString key;
    QString headerKey = {}; // empty: none
    std::vector<EditorRow> rows = {};
    QString footerKey = {}; // empty: none
    bool tokenChips = false; // the token chips as its footer
    // Notes one under another as its footer, under this key.
    QString notesKey = {};
    QStringList noteKeys = {};
    Availability when = {};
};

enum class EditorPart { copy, style, advanced };

struct PresetEditor {
    std::vector<EditorSection> copy;
    std::vector<EditorSection> style;
    std::vector<EditorSection> advanced;

    const std::vector<EditorSection>& part(EditorPart part) const;
};

// The editor of `preset`; every preset has one.
const PresetEditor& presetEditor(framemodel::FramePreset preset);

} // namespace borealith::framing::inspector
