/*
 * Writes each stored key's text to its label or button; a widget deleted since casts to null and
 * is passed over.
 */
#include "ui/application/KeyedTexts.h"

#include "l10n/AppL10n.h"

#include <QAbstractButton>
#include <QLabel>

namespace borealith::ui {

void KeyedTexts::apply(l10n::AppLanguage language) const
{
    for (const Entry& entry : m_entries) {
        QString text = l10n::AppL10n::string(entry.key, language);
        // Capitals are made from the translation, since the key must stay as it is for the lookup.
        if (entry.upperCase) text = text.toUpper();
        if (auto* label = qobject_cast<QLabel*>(entry.widget.data()))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(entry.widget.data()))
            button->setText(text);
    }
}

} // namespace borealith::ui
