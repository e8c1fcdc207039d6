/*
 * Describes inspector rows as a key and two closures: one creates the widget, the other brings an
 * existing widget up to date. What is fixed at creation, such as the object name, goes into the
 * first; bindings and other changing values go into the second, which casts the widget back to the
 * type made under that key. The closures capture their arguments by value, so they can run after
 * the builder has returned. The menu picker and the button pass through labeledRow, which wraps
 * the control in a titled row and hands it back for updates.
 */
#include "framing/inspector/Rows.h"

#include "framing/inspector/Chips.h"
#include "framing/inspector/FlowLayout.h"
#include "ui/look/InspectorStyle.h"
#include "ui/controls/InspectorRows.h"
#include "ui/controls/FontPicker.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/controls/WrappingLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

namespace {

// A titled row of segments: beside the title only where the segments' own titles all fit whole,
// so a long title ("Perforations & Background") never cuts them.
class SegmentsRow : public ui::LabeledRow {
public:
    // The picker goes to the base as the row's content and is also kept under its own type, so the
    // update in inkPickerRow reaches it without a second cast.
    SegmentsRow(const QString& title, ui::SegmentedPicker* picker) : ui::LabeledRow(title, picker), m_picker(picker) {}

    ui::SegmentedPicker* picker() const { return m_picker; }

protected:
    int contentWidthBeside() const override { return m_picker->sizeHint().width(); }

private:
    ui::SegmentedPicker* m_picker;
};

} // namespace

ViewSpec sliderRow(const ui::SliderSpec& spec, ui::Binding<double> value)
{
    // The prefix keeps kinds of row apart: a slider and a switch both titled "Shadow" get
    // "slider:Shadow" and "toggle:Shadow". Two sliders of one title would share a key.
    return {QStringLiteral("slider:") + spec.title, [spec] { return new ui::SliderRow(spec); },
            [spec, value](QWidget* w) { static_cast<ui::SliderRow*>(w)->apply(spec, value); }};
}

ViewSpec toggleRow(const QString& title, ui::Binding<bool> value, const QString& identifier)
{
    return {QStringLiteral("toggle:") + title, [title, identifier] { return new ui::ToggleRow(title, identifier); },
            [title, value](QWidget* w) {
                auto* row = static_cast<ui::ToggleRow*>(w);
                row->setTitle(title);
                row->setBinding(value);
            }};
}

ViewSpec pickerRow(const QString& title, std::vector<ChoiceItem> items, ui::Binding<int> value,
                   const QString& identifier, bool enabled)
{
    // The title, the choices and the enabled state are applied on update, so they can change while
    // the widget stays; the object name is set once.
    return labeledRow(
        QStringLiteral("picker:") + title, title,
        [identifier] {
            auto* picker = new ui::PopupPicker;
            picker->setObjectName(identifier);
            return picker;
        },
        [title, items, value, enabled](QWidget* w) {
            auto* picker = static_cast<ui::PopupPicker*>(w);
            picker->setAccessibleName(title);
            picker->setOptions(items, value);
            // The state is set on the picker's parent, and Qt passes a disabled state down to the
            // children. The picker must therefore already sit in a parent when this runs.
            picker->parentWidget()->setEnabled(enabled);
        });
}

ViewSpec inkPickerRow(const QString& key, const QString& title, const QString& name, std::vector<ChoiceItem> options,
                      ui::Binding<int> value, int height, const QString& identifier)
{
    // Shared by both forms below. Height, identifier and accessible name are taken at creation and
    // are not touched by the updates.
    auto create = [height, identifier, name] {
        auto* picker = new ui::SegmentedPicker(height, nullptr);
        picker->setObjectName(identifier);
        picker->setAccessibleName(name);
        return picker;
    };
    // With a title the widget is a SegmentsRow, without one it is the bare picker. A key has to
    // stay with one of these forms, because its update casts to the type that form creates. The
    // key is used as given, with no prefix added.
    if (!title.isEmpty()) {
        return {key, [create, title] { return new SegmentsRow(title, create()); },
                [title, options, value](QWidget* w) {
                    auto* row = static_cast<SegmentsRow*>(w);
                    row->setTitle(title);
                    showSegments(*row->picker(), options, value);
                }};
    }
    return {key, create,
            [options, value](QWidget* w) { showSegments(*static_cast<ui::SegmentedPicker*>(w), options, value); }};
}

ViewSpec buttonRow(const QString& title, const QString& buttonTitle, const QString& help, const QString& identifier,
                   std::function<void()> action)
{
    return labeledRow(
        QStringLiteral("button:") + title, title,
        [identifier, help] {
            auto* button = new QPushButton;
            button->setObjectName(identifier);
            button->setToolTip(help);
            button->setFont(ui::InspectorStyle::rowFont());
            return button;
        },
        [buttonTitle, action](QWidget* w) {
            auto* button = static_cast<QPushButton*>(w);
            button->setText(buttonTitle);
            button->setAccessibleName(buttonTitle);
            // Drops the connection of the previous update first. Without this, a button updated
            // three times would run three actions on one click, two of them outdated.
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            // The button is also the context object, so the connection ends with it. The action is
            // called without a test and must not be empty.
            QObject::connect(button, &QPushButton::clicked, button, [action] { action(); });
        });
}

ViewSpec noteRow(const QString& key, const QString& text)
{
    return {QStringLiteral("note:") + key,
            [] {
                auto* label = new ui::WrappingLabel;
                ui::InspectorStyle::setTextRole(label, ui::InspectorStyle::TextRole::secondary);
                return label;
            },
            [text](QWidget* w) {
                static_cast<QLabel*>(w)->setText(text);
                w->setAccessibleName(text);
            }};
}

ViewSpec notesView(const QString& key, const QStringList& notes)
{
    // The labels are made once, one for each note the creating spec held; updates replace their
    // texts and add or remove no label.
    return {QStringLiteral("notes:") + key,
            [count = notes.size()] {
                auto* stack = new QWidget;
                auto* column = new QVBoxLayout(stack);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(4);
                for (qsizetype i = 0; i < count; ++i) {
                    auto* label = new ui::WrappingLabel(stack);
                    label->setFont(ui::InspectorStyle::footerFont());
                    ui::InspectorStyle::setTextRole(label, ui::InspectorStyle::TextRole::tertiary);
                    column->addWidget(label);
                }
                return stack;
            },
            [notes](QWidget* w) {
                // Direct children come in the order they were created, which is the order of the
                // notes. The loop stops at the shorter list, so two labels and three notes fill
                // two labels.
                const auto labels = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
                for (qsizetype i = 0; i < labels.size() && i < notes.size(); ++i) labels[i]->setText(notes[i]);
            }};
}

namespace {

class ChipFlow : public QWidget {
public:
    ChipFlow() : m_layout(new FlowLayout(this, 5)) { setContentsMargins(0, 2, 0, 2); }

    // Brings the chips in line with the specs, keeping the existing widgets when the identifiers
    // are the same in the same order. Going from "a, b" to "b, a" rebuilds both chips; "a, b"
    // again only renews the bindings.
    void apply(const std::vector<ChipSpec>& chips)
    {
        // The sizes are compared first: when they differ the loop never starts, so m_chips is not
        // indexed past its end.
        bool same = chips.size() == m_chips.size();
        for (size_t i = 0; same && i < chips.size(); ++i) same = m_chips[i]->objectName() == chips[i].identifier;
        if (!same) {
            for (ChipToggle* chip : m_chips) delete chip;
            // The pointers dangle once the chips are deleted, so they are cleared before the new
            // chips are added.
            m_chips.clear();
            for (const ChipSpec& spec : chips) {
                auto* chip = new ChipToggle(spec.title, spec.identifier, this);
                m_layout->addWidget(chip);
                m_chips.push_back(chip);
            }
        }
        // Kept or rebuilt, there is now one chip for each spec in the same order, so the index
        // fits both lists. Kept chips need the new binding as well.
        for (size_t i = 0; i < chips.size(); ++i) m_chips[i]->setBinding(chips[i].value);
        // A changed set of chips can need another size, so the surrounding layout is told to ask
        // again.
        updateGeometry();
    }

private:
    FlowLayout* m_layout;
    std::vector<ChipToggle*> m_chips;
};

} // namespace

ViewSpec chipFlowRow(const QString& key, std::vector<ChipSpec> chips)
{
    return {QStringLiteral("chips:") + key, [] { return new ChipFlow; },
            [chips](QWidget* w) { static_cast<ChipFlow*>(w)->apply(chips); }};
}

ViewSpec fontPickerRow(const QString& title, const QString& defaultTitle, const QString& identifier,
                       l10n::AppLanguage language, ui::Binding<std::optional<framemodel::TextFontFamily>> selection,
                       const QString& sampleText)
{
    // Keyed by the identifier and not by the title, so the key stays the same when the title
    // changes with the language; the update then sets the new title.
    return {QStringLiteral("font:") + identifier,
            [identifier] {
                auto* label = new ui::KeptTextLabel;
                label->setMinimumWidth(ui::InspectorStyle::kLabelMinWidth);
                ui::InspectorStyle::setTextRole(label, ui::InspectorStyle::TextRole::secondary);
                auto* picker = new ui::FontPicker(ui::FontPicker::Look::row, label);
                // The object name goes to the inner picker, the control the user operates, and not
                // to the widget around it.
                picker->picker()->setObjectName(identifier);
                return picker;
            },
            [=](QWidget* w) {
                auto* picker = static_cast<ui::FontPicker*>(w);
                picker->title()->setText(title);
                picker->picker()->setAccessibleName(title);
                picker->setAccessibleName(title);
                picker->apply(defaultTitle, language, selection, sampleText);
            }};
}

ViewSpec labeledRow(const QString& key, const QString& title, std::function<QWidget*()> createContent,
                    std::function<void(QWidget*)> updateContent)
{
    // The update renews the title, then passes on the row's content and not the row, so
    // `updateContent` can cast to the type `createContent` made. An empty `updateContent` is
    // allowed for a control with nothing to refresh; `createContent` is called without a test and
    // must be set.
    return {key, [title, createContent] { return new ui::LabeledRow(title, createContent()); },
            [title, updateContent](QWidget* w) {
                auto* row = static_cast<ui::LabeledRow*>(w);
                row->setTitle(title);
                if (updateContent) updateContent(row->content());
            }};
}

} // namespace borealith::framing::inspector
