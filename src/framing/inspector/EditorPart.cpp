/*
 * Turns the description of a preset's editor part into sections of widget specs. partSections
 * walks the description in order and drops sections whose condition fails; sectionOf does the same
 * for rows and hands the rest to RowBuilder, which appends the finished specs. Conditions,
 * computed placeholders and font samples are judged against the options at build time, so a change
 * in them shows after the next build, while values pass through bindings.
 */
#include "framing/inspector/EditorParts.h"

#include "framing/inspector/PresetEditor.h"
#include "framing/inspector/TemplateOptionsEditor.h"

namespace borealith::framing::inspector {

using framemodel::FrameConfiguration;
using Options = framemodel::FrameTemplateOptions;

namespace {

using Rows = std::vector<ViewSpec>;

// Both tests have to pass. An empty whileOptions sets no condition on the options, so it is
// checked before the call.
bool shows(const EditorContext& c, const Availability& when)
{
    return when.allowedBy(c.showsBackgroundColor(), c.showsSignature()) &&
        (!when.whileOptions || when.whileOptions(c.current()));
}

// The signature's or the captions' typeface, kept in the configuration rather than the options.
ViewSpec textFontRow(const EditorContext& c, const control::TextFont& font)
{
    const bool signature = font.role == control::TextFont::Role::signature;
    const auto field = signature ? &FrameConfiguration::signatureFont : &FrameConfiguration::captionFont;
    const auto configuration = c.editor->configuration();
    ui::Binding<std::optional<framemodel::TextFontFamily>> selection{
        [configuration, field] { return configuration.get().*field; },
        [configuration, field](std::optional<framemodel::TextFontFamily> value) {
            // Reads the configuration again on each write, so a later pick does not bring back old
            // values of other members.
            auto next = configuration.get();
            next.*field = value;
            configuration.set(next);
        }};
    return fontPickerRow(c.tr(signature ? L10N_KEY("署名字体") : L10N_KEY("文案字体")), c.tr(L10N_KEY("跟随模板")),
                         signature ? QStringLiteral("signature-font-picker") : QStringLiteral("caption-font-picker"),
                         c.language, selection, c.current().*font.sample);
}

// Visitor for the control variant: std::visit needs a match for every alternative, so a new kind
// of control does not compile until it is handled here. The members are references, so a builder
// must not outlive the visit it is made for.
struct RowBuilder {
    const EditorContext& c;
    const QString& title;
    Rows& rows;

    void operator()(const control::TextLine& line) const
    {
        std::optional<QString> placeholder = line.placeholderKey;
        // A computed placeholder wins over the fixed one and can depend on any of the options.
        if (line.placeholderFor) placeholder = line.placeholderFor(c.current());
        rows.push_back(templateTextRow(c, title, line.value(c.options), placeholder));
    }
    void operator()(const control::Toggle& toggle) const
    {
        rows.push_back(optionToggle(c, title, toggle.value(c.options), toggle.identifier));
    }
    void operator()(const control::Slider& slider) const
    {
        ui::SliderSpec spec{c.tr(title), slider.lower, slider.upper, slider.step, 0, slider.suffix, QString()};
        if (slider.reset) {
            spec.resetValue = slider.reset;
            spec.resetTitle = c.tr(L10N_KEY("重置"));
        }
        const ui::Binding<double> value = slider.value(c.options);
        rows.push_back(sliderRow(spec, slider.clamps ? clampedBinding(value, slider.lower, slider.upper) : value));
    }
    void operator()(const control::Percent& percent) const
    {
        rows.push_back(percentRow(c, title, percent.pixels(c.options), percent.lower, percent.upper));
    }
    void operator()(const control::SizeWeight& line) const
    {
        for (ViewSpec& row : sizeWeightRows(c, title, line.size(c.options), line.weight(c.options)))
            rows.push_back(std::move(row));
    }
    void operator()(const control::Color& color) const { rows.push_back(colorRow(c, title, color.hex(c.options))); }
    void operator()(const control::Choice& choice) const
    {
        // An empty segmentsKey selects the plain picker; otherwise it becomes the key of an ink
        // picker.
        if (choice.segmentsKey.isEmpty())
            rows.push_back(pickerRow(c.tr(title), choice.items(c), choice.value(c.options), choice.identifier));
        else
            rows.push_back(inkPickerRow(choice.segmentsKey, c.tr(title), c.tr(title), choice.items(c),
                                        choice.value(c.options), 24, choice.identifier));
    }
    void operator()(const control::TextFont& font) const { rows.push_back(textFontRow(c, font)); }
    void operator()(const control::Note&) const { rows.push_back(noteRow(title, c.tr(title))); }
    void operator()(const control::Custom& custom) const { rows.push_back(custom.build(c)); }
};

QString translated(const EditorContext& c, const QString& key)
{
    // An empty key stands for no header or footer and is not looked up.
    return key.isEmpty() ? QString() : c.tr(key);
}

SectionSpec sectionOf(const EditorContext& c, const EditorSection& section)
{
    SectionSpec spec{section.key, translated(c, section.headerKey), translated(c, section.footerKey)};
    for (const EditorRow& row : section.rows)
        if (shows(c, row.when)) std::visit(RowBuilder{c, row.titleKey, spec.rows}, row.control);
    if (section.tokenChips) spec.footerView = tokenBarRow(c);
    // There is one footer view, so notes replace the token chips when a section asks for both.
    if (!section.noteKeys.isEmpty()) {
        QStringList notes;
        for (const QString& key : section.noteKeys) notes.append(c.tr(key));
        spec.footerView = notesView(section.notesKey, notes);
    }
    return spec;
}

} // namespace

std::vector<SectionSpec> partSections(const EditorContext& context, EditorPart part)
{
    std::vector<SectionSpec> sections;
    // A section is kept on its own condition alone: one whose rows are all hidden is still added,
    // without rows.
    for (const EditorSection& section : presetEditor(context.preset()).part(part))
        if (shows(context, section.when)) sections.push_back(sectionOf(context, section));
    return sections;
}

} // namespace borealith::framing::inspector
