/*
 * Sets up the column that the settings pages share and the helpers that fill it. The language is
 * read from the preferences once, at construction, and text() keeps using it, so a page does not
 * retranslate itself. Derived pages call addSection or addContent in the order the blocks should
 * appear.
 */
#include "settings/SettingsPage.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "ui/controls/SectionCard.h"

#include <QVBoxLayout>

namespace borealith::settings {

SettingsPage::SettingsPage(SettingsContext context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_language(context.preferences.language())
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 8, 0, 24);
    m_layout->setSpacing(20);
    // This stretch must stay the last item: addContent counts on it when it inserts at count() -
    // 1. The first block goes in at index 0, the second at index 1.
    m_layout->addStretch(1);
}

QString SettingsPage::text(const QString& key) const
{
    return l10n::AppL10n::string(key, m_language);
}

ui::SectionCard* SettingsPage::addSection(const QString& headerKey, const QString& footerKey)
{
    auto* section = new ui::SectionCard(ui::SectionCard::Look::form, headerKey.isEmpty() ? QString() : text(headerKey),
                                        footerKey.isEmpty() ? QString() : text(footerKey));
    addContent(section);
    return section;
}

void SettingsPage::addContent(QWidget* content)
{
    // Sections stack above the closing stretch.
    m_layout->insertWidget(m_layout->count() - 1, content);
}

} // namespace borealith::settings
