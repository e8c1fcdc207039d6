/*
 * Presents an optional font family as integer tags for a pop-up picker and keeps a sample line in
 * step with it. familyItems builds the tagged list, and apply wraps the caller's binding so that
 * the picker reads and writes tags while the caller sees families. The sample is refreshed by
 * apply and again on each activation of the picker, both through showSample, which uses the text
 * that apply stored.
 */
#include "ui/controls/FontPicker.h"

#include "l10n/AppL10n.h"
#include "framemodel/TextFontPickerModel.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/PopupPicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace borealith::ui {

namespace model = framemodel::TextFontPickerModel;

namespace {

// Stands for no family in the tag space. No family may have this enum value, or picking it would
// clear the choice.
constexpr int kDefaultChoice = -1;

std::vector<ChoiceItem> familyItems(const QString& defaultTitle, l10n::AppLanguage language)
{
    std::vector<ChoiceItem> items{{defaultTitle, kDefaultChoice}};
    for (const model::Section& section : model::sections()) {
        // Each section brings its own separator, the first included, which also sets the default
        // item apart from the families.
        items.push_back(choiceSeparator());
        items.push_back(choiceHeader(l10n::AppL10n::string(section.title, language)));
        for (framemodel::TextFontFamily family : section.families)
            items.push_back({l10n::AppL10n::string(framemodel::displayName(family), language), int(family)});
    }
    return items;
}

std::optional<framemodel::TextFontFamily> familyOfTag(int tag)
{
    return tag == kDefaultChoice ? std::nullopt : std::optional(framemodel::TextFontFamily(tag));
}

} // namespace

FontPicker::FontPicker(Look look, QLabel* title, QWidget* parent) : QWidget(parent), m_title(title)
{
    // Children in reading order: the title, the picker, the sample.
    if (m_title) m_title->setParent(this);
    m_picker = new PopupPicker(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (look == Look::form) {
        column->setSpacing(4);
        column->addWidget(m_picker);
        m_sample = new ElidedLabel(Qt::ElideRight, this);
        m_sample->setObjectName(QStringLiteral("font-sample"));
        m_sample->setForegroundRole(QPalette::PlaceholderText);
    } else {
        column->setSpacing(2);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        if (m_title) row->addWidget(m_title);
        row->addStretch(1);
        row->addWidget(m_picker);
        column->addLayout(row);
        m_sample = new KeptTextLabel(this);
        m_sample->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    column->addWidget(m_sample);
    m_sample->setAccessibleName(QString());
    // With the width ignored, a long sample cannot widen the column; the layout decides how much
    // room it gets.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A click on the sample goes to the widget beneath it instead of stopping at the label.
    m_sample->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sample->hide();
    connect(m_picker, &PopupPicker::activated, this, [this] {
        // Takes the family from the picker itself, so the sample changes without waiting for
        // another apply. With no selected tag, the sample stays as it is.
        if (const std::optional<int> tag = m_picker->selectedTag()) showSample(familyOfTag(*tag));
    });
}

void FontPicker::apply(const QString& defaultTitle, l10n::AppLanguage language,
                       Binding<std::optional<framemodel::TextFontFamily>> selection, const QString& sampleText)
{
    // Stored before showSample runs below, and kept because later activations of the picker need
    // it too.
    m_sampleText = sampleText;
    const std::optional<framemodel::TextFontFamily> chosen = selection.get();
    m_picker->setOptions(familyItems(defaultTitle, language),
                         {[selection] {
                              // An empty choice reads as -1, and picking the default item sends -1
                              // back through familyOfTag, which writes an empty choice.
                              const auto family = selection.get();
                              return family ? int(*family) : kDefaultChoice;
                          },
                          [selection](int tag) { selection.set(familyOfTag(tag)); }});
    showSample(chosen);
}

void FontPicker::showSample(std::optional<framemodel::TextFontFamily> family)
{
    const std::optional<QString> text = model::previewText(family, m_sampleText);
    m_sample->setVisible(text.has_value());
    if (!text) {
        m_sample->clear();
        return;
    }
    // Reading the family here relies on previewText returning no text when there is no family; the
    // early return above then covers the empty choice.
    m_sample->setFont(framemodel::font(*family, model::kPreviewSize, framemodel::FontWeight::regular));
    m_sample->setText(*text);
}

QString FontPicker::sampleText() const
{
    // isHidden tells whether the label itself was hidden, so the text is reported even before the
    // window is shown, when isVisible would still be false.
    return m_sample->isHidden() ? QString() : m_sample->text();
}

} // namespace borealith::ui
