/*
 * Shows a label and a menu in one row with a font preview beneath. The constructor lays out the
 * widgets, and apply() refills them from the selection binding. The preview is computed only in
 * apply(), so a new choice or sample text shows there after another call.
 */
#include "framing/inspector/TextFontPicker.h"

#include "l10n/AppL10n.h"
#include "framemodel/TextFontPickerModel.h"
#include "framing/inspector/ChoiceControls.h"
#include "framing/inspector/InspectorStyle.h"
#include "ui/KeptTextLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

namespace picker = framemodel::TextFontPickerModel;

TextFontPicker::TextFontPicker(const QString& identifier, QWidget* parent)
    : QWidget(parent),
      m_label(new ui::KeptTextLabel(this)),
      m_picker(new MenuPicker(this)),
      m_preview(new ui::KeptTextLabel(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_label->setMinimumWidth(style::kLabelMinWidth);
    style::setTextRole(m_label, style::TextRole::secondary);
    row->addWidget(m_label);
    row->addStretch(1);
    row->addWidget(m_picker);
    column->addLayout(row);
    column->addWidget(m_preview);
    m_picker->setObjectName(identifier);
    // Ignoring the width hint keeps a long sample from widening the column.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_preview->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Decoration: a screen reader hears the picker's choice instead.
    m_preview->setAccessibleName(QString());
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A hidden widget takes no space in the layout, so no gap remains below the menu until apply()
    // finds a preview.
    m_preview->hide();
}

void TextFontPicker::apply(const QString& title, const QString& defaultTitle, l10n::AppLanguage language,
                           ui::Binding<std::optional<framemodel::TextFontFamily>> selection, const QString& sampleText)
{
    m_label->setText(title);
    m_picker->setAccessibleName(title);
    setAccessibleName(title);
    // The default item carries -1 and the families their enum numbers, so no family may have the
    // value -1.
    std::vector<ChoiceItem> items{{defaultTitle, -1}};
    for (const picker::Section& section : picker::sections()) {
        items.push_back(choiceSeparator());
        items.push_back(choiceHeader(l10n::AppL10n::string(section.title, language)));
        for (framemodel::TextFontFamily family : section.families)
            items.push_back({l10n::AppL10n::string(framemodel::displayName(family), language), int(family)});
    }
    const auto chosen = selection.get();
    m_picker->setOptions(items, optionalEnumBinding(selection));
    // The dereference of `chosen` further down relies on this being empty whenever no family is
    // chosen.
    const std::optional<QString> preview = picker::previewText(chosen, sampleText);
    m_preview->setVisible(preview.has_value());
    if (!preview) {
        m_preview->clear();
        return;
    }
    m_preview->setFont(framemodel::font(*chosen, picker::kPreviewSize, framemodel::FontWeight::regular));
    m_preview->setText(*preview);
}

QString TextFontPicker::previewText() const
{
    // isVisible() is also false while a parent is not yet shown, whereas isHidden() tells whether
    // the label itself is hidden. The text is therefore available before the window appears.
    return m_preview->isVisible() || !m_preview->isHidden() ? m_preview->text() : QString();
}

} // namespace borealith::framing::inspector
