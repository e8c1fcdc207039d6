/*
 * Gives the inspector's tabs their common ground: a column of section cards, translated texts, and
 * the path by which an edit reaches the cover. An edit reads the cover from the source, changes
 * that copy and hands the whole of it back, so nothing here keeps a cover between edits. The free
 * functions make the small controls that tabs share. Each symbol is described by a function of its
 * own, which serves the drawing and the lists of symbols alike.
 */
#include "magazine/inspector/MagazineInspectorTab.h"

#include "l10n/AppL10n.h"
#include "magazine/MagazineEditing.h"
#include "ui/controls/SectionCard.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/controls/StepSlider.h"
#include "ui/look/SymbolUse.h"
#include "ui/look/FollowAppearance.h"
#include "ui/controls/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace borealith::magazine {

namespace {

constexpr double kSymbolPointSize = 12;
constexpr int kSliderMinimumWidth = 130;

} // namespace

MagazineInspectorTab::MagazineInspectorTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent)
    : QWidget(parent),
      m_source(std::move(source)),
      m_language(language)
{
    // Cards go into this column from top to bottom in the order of the addSection() calls.
    m_sections = new QVBoxLayout(this);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(14);
}

void MagazineInspectorTab::write(framemodel::MagazineConfiguration configuration) const
{
    m_source.configuration.set(std::move(configuration));
}

void MagazineInspectorTab::editSelectedLayer(const std::function<void(framemodel::MagazineTextLayer&)>& change) const
{
    // Read once, so that the layer being changed and the cover it is put back into belong to the
    // same state.
    const framemodel::MagazineConfiguration configuration = current();
    std::optional<framemodel::MagazineTextLayer> layer = configuration.selectedLayer();
    // Without a selected layer `change` is not called and nothing is written.
    if (!layer) return;
    change(*layer);
    write(MagazineEditing::withSelectedLayer(configuration, *layer));
}

QString MagazineInspectorTab::text(const QString& key) const
{
    return l10n::AppL10n::string(key, m_language);
}

// Takes a key and translates it; addSectionTitled() shows the header it is given as it stands.
ui::SectionCard* MagazineInspectorTab::addSection(const QString& headerKey)
{
    return addSectionTitled(text(headerKey));
}

ui::SectionCard* MagazineInspectorTab::addSectionTitled(const QString& header)
{
    auto* section = new ui::SectionCard(ui::SectionCard::Look::inspector, header, {}, this);
    m_sections->addWidget(section);
    return section;
}

ui::SymbolUse symbolButtonUse(const QString& symbol)
{
    return {symbol, kSymbolPointSize, ui::Colors::label, ui::SymbolUse::Form::icon};
}

QAbstractButton* symbolButton(const QString& symbol, const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    // The callback holds its own SymbolUse, because the reference `symbol` cannot be relied on
    // once this function has returned.
    ui::followAppearance(button,
                         [button, use = symbolButtonUse(symbol)] { button->setIcon(ui::iconFor(use, button)); });
    button->setFont(ui::Fonts::system(12));
    button->setAccessibleName(title);
    return button;
}

ui::StepSlider* stepSlider(double minimum, double maximum, double step, const QString& name, QWidget* parent)
{
    auto* slider = new ui::StepSlider(minimum, maximum, step, parent);
    slider->setMinimumWidth(kSliderMinimumWidth);
    slider->setAccessibleName(name);
    return slider;
}

ui::SymbolUse symbolLabelUse(const QString& symbol)
{
    return {symbol, kSymbolPointSize, ui::Colors::secondaryLabel, ui::SymbolUse::Form::pixmap};
}

QWidget* symbolLabel(const QString& symbol, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* glyph = new QLabel(row);
    ui::followAppearance(glyph, [glyph, use = symbolLabelUse(symbol)] { glyph->setPixmap(ui::pixmapFor(use, glyph)); });
    auto* label = new ui::WrappingLabel(text, row);
    label->setFont(ui::Fonts::system(12));
    // The glyph stays level with the first line when the text wraps, and the text takes all the
    // spare width.
    line->addWidget(glyph, 0, Qt::AlignTop);
    line->addWidget(label, 1);
    row->setAccessibleName(text);
    return row;
}

} // namespace borealith::magazine
