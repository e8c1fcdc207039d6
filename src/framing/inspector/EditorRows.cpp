/*
 * Supplies the row builders the parts share and the private widgets behind text lines, colours and
 * token chips. Titles are translated when a spec is built; the widgets get their editor and
 * bindings on refresh, which may happen again with new ones. Focus and tokens meet in the editor:
 * a text field reports its key on gaining focus and clears it on losing it, and a chip asks the
 * editor to insert its token. The widgets hold the editor weakly, so they may outlive it.
 */
#include "framing/inspector/EditorParts.h"

#include "composition/ColorHex.h"
#include "framing/inspector/Chips.h"
#include "framing/inspector/ColorControls.h"
#include "framing/inspector/FlowLayout.h"
#include "ui/controls/GrowingTextField.h"
#include "ui/look/InspectorStyle.h"
#include "ui/controls/InspectorRows.h"
#include "framing/inspector/TemplateOptionsEditor.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/controls/WrappingLabel.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

using framemodel::FrameTemplateOptions;

// These accessors dereference editor, so a context needs a live one while sections are built.
framemodel::FramePreset EditorContext::preset() const
{
    return editor->preset();
}

bool EditorContext::showsBackgroundColor() const
{
    return editor->flags().showsBackgroundColor;
}

bool EditorContext::showsSignature() const
{
    return editor->flags().showsSignature;
}

namespace {

// A template text line: monospaced while it holds a token; tells the editor when it has focus.
class TemplateTextField : public ui::GrowingTextField {
public:
    // Empty until the first refresh; focus events before then report nothing.
    std::weak_ptr<TemplateOptionsEditor> editor;
    // The untranslated title key under which templateTextRow registers the line, so it does not
    // change with the language.
    QString focusKey;

    void showText(const ui::Binding<QString>& binding)
    {
        // The binding goes in first, as the font depends on the text it brings: "{TAKEN_AT}" holds
        // a brace and turns monospaced, "Shot on" keeps the row font.
        setBinding(binding);
        const bool token = text().contains(QLatin1Char('{'));
        const QFont font = token ? ui::InspectorStyle::monospacedFont(11) : ui::InspectorStyle::rowFont();
        if (font != this->font()) setFont(font);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        ui::GrowingTextField::focusInEvent(event);
        if (auto owner = editor.lock()) owner->setFocusedTextField(focusKey);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        // When focus moves between two fields, Qt tells the old one first, so this clearing comes
        // before the new field reports its own key.
        ui::GrowingTextField::focusOutEvent(event);
        if (auto owner = editor.lock()) owner->setFocusedTextField(std::nullopt);
    }
};

constexpr int kCodeWidth = 56;

// Four swatches, the colour well and the colour's code.
class ColorField : public QWidget {
public:
    explicit ColorField(const QString& wellTitle)
        : m_well(new ColorWell(wellTitle, this)),
          m_code(new ColorCodeField(this))
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (const char* hex : {"#FFFFFF", "#000000", "#F4EFE5", "#8A8A8A"}) {
            auto* swatch = inspectorSwatch(this);
            // The object name doubles as data: apply parses it for the colour and compares it with
            // the current code, so the codes in the list have to stay in upper case.
            swatch->setObjectName(QString::fromLatin1(hex));
            row->addWidget(swatch);
            m_swatches.push_back(swatch);
            // Connected once, as the handler reads m_binding at click time and so follows later
            // calls of apply; the check covers a click before the first one. hex points to a
            // string literal, which lives as long as the program.
            connect(swatch, &QAbstractButton::clicked, this, [this, hex] {
                if (m_binding.set) m_binding.set(QString::fromLatin1(hex));
            });
        }
        row->addWidget(m_well);
        // Made before the swatches, they are read and tabbed after them, as they stand.
        m_well->raise();
        m_code->raise();
        m_code->setPlaceholderText(QStringLiteral("#RRGGBB"));
        m_code->setFont(ui::InspectorStyle::monospacedFont(10.5));
        // The whole code in sight: a row too narrow for it puts the field under its title.
        m_code->setFixedWidth(kCodeWidth);
        m_code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::InspectorStyle::applyFieldChrome(m_code, 2);
        row->addWidget(m_code);
    }

    void apply(const QString& title, l10n::AppLanguage language, const ui::Binding<QString>& hex)
    {
        m_binding = hex;
        const QString current = hex.get();
        for (ui::ColorSwatch* swatch : m_swatches) {
            swatch->setColor(composition::colorFromHex(swatch->objectName()));
            // Compares text, not colours: a stored "#f4efe5" is upper-cased and marks the third
            // swatch, while the same colour written in another form marks none.
            swatch->setChosen(current.toUpper() == swatch->objectName());
            swatch->setAccessibleName(l10n::AppL10n::format(L10N_KEY("颜色 %@"), language, swatch->objectName()));
        }
        m_well->setAccessibleName(l10n::AppL10n::format(L10N_KEY("自定义%@颜色"), language, title));
        // The well works in QColor and the option is text, so this binding converts both ways. The
        // code field takes the text binding as it stands, with a message for text that is no
        // colour code.
        m_well->setBinding({[hex] { return composition::colorFromHex(hex.get()); },
                            [hex](const QColor& color) { hex.set(hexFromColor(color)); }});
        m_code->setAccessibleName(title);
        m_code->setBinding(hex, l10n::AppL10n::string(L10N_KEY("不是颜色代码，画面保留上一个颜色"), language));
    }

private:
    std::vector<ui::ColorSwatch*> m_swatches;
    ColorWell* m_well;
    ColorCodeField* m_code;
    ui::Binding<QString> m_binding;
};

// The hint and the token chips.
class TokenBar : public QWidget {
public:
    TokenBar(const QString& hint, const EditorContext& context)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(5);
        auto* label = new ui::WrappingLabel(hint, this);
        label->setFont(ui::InspectorStyle::footerFont());
        ui::InspectorStyle::setTextRole(label, ui::InspectorStyle::TextRole::tertiary);
        column->addWidget(label);
        auto* chips = new QWidget(this);
        auto* flow = new FlowLayout(chips, 4);
        for (TemplateToken token : kAllTemplateTokens) {
            auto* chip = new ChipButton(context.tr(chipTitle(token)), placeholder(token), chips);
            chip->setObjectName(QStringLiteral("template-token-") + rawValue(token));
            flow->addWidget(chip);
            // Tab reaches the chip; a click leaves the focus on the line being edited.
            chip->setFocusPolicy(Qt::TabFocus);
            // The editor is read at click time: it is still empty during construction and is
            // filled in by the refresh function of tokenBarRow.
            connect(chip, &QAbstractButton::clicked, this, [this, token] {
                if (auto owner = editor.lock()) owner->insertToken(token);
            });
        }
        column->addWidget(chips);
    }

    std::weak_ptr<TemplateOptionsEditor> editor;
};

} // namespace

ViewSpec templateTextRow(const EditorContext& context, const QString& titleKey, const ui::Binding<QString>& text,
                         const std::optional<QString>& placeholderKey)
{
    // Registered while the spec is built, so the editor knows the line before its widget exists.
    // The key identifies the line, so two lines of one editor need different titles.
    context.editor->registerTextRow(titleKey, text);
    const QString title = context.tr(titleKey);
    // Without a placeholder the prompt is made from the title: in Chinese, "日期行" gives "输入日期行".
    const QString prompt = placeholderKey ? context.tr(*placeholderKey) : context.tr(L10N_KEY("输入")) + title;
    const ui::Binding<QString> wrapped = lineBreakFreeBinding(text);
    const std::weak_ptr<TemplateOptionsEditor> editor = context.editor->shared_from_this();
    return labeledRow(
        QStringLiteral("text:") + titleKey, title,
        [titleKey] {
            auto* field = new TemplateTextField;
            // For the title key "相机行" the row key is "text:相机行", this name "template-text-相机行" and
            // the focus key "相机行".
            field->setObjectName(QStringLiteral("template-text-") + titleKey);
            field->focusKey = titleKey;
            return field;
        },
        [wrapped, prompt, title, editor](QWidget* w) {
            // The cast relies on the factory above having made the widget, so the two functions
            // have to change together.
            auto* field = static_cast<TemplateTextField*>(w);
            field->editor = editor;
            field->setAccessibleName(title);
            field->setPlaceholder(prompt);
            // A reader says a line edit's prompt after its name; a text box's it does not find.
            field->setAccessibleDescription(prompt);
            field->showText(wrapped);
        });
}

ViewSpec colorRow(const EditorContext& context, const QString& titleKey, const ui::Binding<QString>& hex)
{
    const QString title = context.tr(titleKey);
    const QString wellTitle = context.tr(L10N_KEY("自定义颜色"));
    const l10n::AppLanguage language = context.language;
    // The well's title is used once, when the widget is made; the row title, language and binding
    // go through apply on each refresh.
    return labeledRow(
        QStringLiteral("color:") + titleKey, title, [wellTitle] { return new ColorField(wellTitle); },
        [title, language, hex](QWidget* w) { static_cast<ColorField*>(w)->apply(title, language, hex); });
}

ViewSpec tokenBarRow(const EditorContext& context)
{
    const std::weak_ptr<TemplateOptionsEditor> editor = context.editor->shared_from_this();
    const QString hint = context.tr(L10N_KEY("点一下，把变量加到正在编辑的那一行末尾："));
    // The context is copied, as the factory may run after this call returns. TokenBar uses it for
    // translation alone; the editor arrives through the refresh function.
    return {QStringLiteral("tokens"), [hint, context] { return new TokenBar(hint, context); },
            [editor](QWidget* w) { static_cast<TokenBar*>(w)->editor = editor; }};
}

ViewSpec percentRow(const EditorContext& context, const QString& titleKey, const ui::Binding<double>& pixels,
                    double lower, double upper)
{
    // One step of 0.5 is 20.48 pixels on the 4096-pixel canvas, and the default upper limit of 30
    // is 1228.8.
    return sliderRow({context.tr(titleKey), lower, upper, 0.5, 1, QStringLiteral("%"), QString()},
                     canvasPercentBinding(pixels, lower, upper));
}

std::vector<ViewSpec> sizeWeightRows(const EditorContext& context, const QString& lineKey,
                                     const ui::Binding<double>& size, const ui::Binding<double>& weight)
{
    const QString line = context.tr(lineKey);
    // The line's title is translated first and then set into the pattern: in Chinese, "标题" gives
    // "标题字号" and "标题字重".
    const QString sizeTitle = context.tr(l10n::AppL10n::format(L10N_KEY("%@字号"), context.language, line));
    const QString weightTitle = context.tr(l10n::AppL10n::format(L10N_KEY("%@字重"), context.language, line));
    // The limits stand in both the slider and the clamp, so a new range has to be entered twice.
    return {sliderRow({sizeTitle, 24, 200, 1, 0, QString(), QString()}, clampedBinding(size, 24, 200)),
            sliderRow({weightTitle, 100, 900, 100, 0, QString(), QString()}, clampedBinding(weight, 100, 900))};
}

ViewSpec optionToggle(const EditorContext& context, const QString& titleKey, const ui::Binding<bool>& value,
                      const QString& identifier)
{
    return toggleRow(context.tr(titleKey), value, identifier);
}

} // namespace borealith::framing::inspector
