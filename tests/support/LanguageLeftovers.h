#pragma once

// Texts of one language left in a window shown in the other: every text a person or a screen
// reader meets in a widget tree (labels, button titles, placeholders, tooltips, accessible names
// and descriptions, window titles, picker entries, action titles), and which of them belong to
// the other language than the one chosen. In English, any ideograph; in Chinese, an English
// translation of the string tables. Widget tests only.

#include "l10n/AppLanguage.h"
#include "l10n/StringTableCache.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <set>
#include <vector>

namespace borealith::testing {

struct ShownText {
    QString where;
    QString text;
};

inline QString describeObject(const QObject* object)
{
    QString name = object->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(object->metaObject()->className());
    return name;
}

inline void collectText(std::vector<ShownText>& texts, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty()) texts.push_back({where, text});
}

// What an assistive technology reads of the children a widget paints itself (photo tiles,
// template cells), which have no widget of their own.
inline void collectAccessibleChildren(std::vector<ShownText>& texts, QAccessibleInterface* node, const QString& where,
                                      int depth)
{
    if (!node || depth > 4) return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || (child->object() && child->object()->isWidgetType())) continue;
        const QString at = where + QStringLiteral(" > item ") + QString::number(i);
        collectText(texts, at + QStringLiteral(" name"), child->text(QAccessible::Name));
        collectText(texts, at + QStringLiteral(" description"), child->text(QAccessible::Description));
        collectAccessibleChildren(texts, child, at, depth + 1);
    }
}

// Every text a person or a screen reader meets in `root` and its descendants, shown or not:
// labels, button titles, placeholders, tooltips, accessible names and descriptions, window
// titles, picker entries, action titles.
inline std::vector<ShownText> shownTexts(QWidget* root)
{
    std::vector<ShownText> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // The language picker names each language in itself, whatever the interface language.
    const auto inLanguagePicker = [](const QObject* object) {
        for (; object; object = object->parent())
            if (object->objectName() == QStringLiteral("app-language")) return true;
        return false;
    };
    for (QWidget* widget : widgets) {
        if (inLanguagePicker(widget)) continue;
        const QString where = describeObject(widget);
        if (widget->isWindow()) collectText(texts, where + " title", widget->windowTitle());
        // A template's tooltip is its family's English name, shown in every language.
        if (!where.startsWith(QStringLiteral("template-frame-")))
            collectText(texts, where + " tooltip", widget->toolTip());
        collectText(texts, where + " name", widget->accessibleName());
        collectText(texts, where + " description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) collectText(texts, where + " text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) collectText(texts, where + " text", button->text());
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            collectText(texts, where + " placeholder", field->placeholderText());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) collectText(texts, where + " title", group->title());
        if (auto* picker = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < picker->count(); ++i) collectText(texts, where + " entry", picker->itemText(i));
        for (const QAction* action : widget->actions()) {
            collectText(texts, where + " action", action->text());
            collectText(texts, where + " action tooltip", action->toolTip());
        }
        collectAccessibleChildren(texts, QAccessible::queryAccessibleInterface(widget), where, 0);
    }
    return texts;
}

inline bool hasIdeograph(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// The English translations that read as English words and differ from their key: one of them
// in the Chinese interface is a text left behind.
inline const std::set<QString>& englishOnlyTexts()
{
    static const std::set<QString> texts = [] {
        std::set<QString> found;
        l10n::StringTableCache tables(QStringLiteral(BOREALITH_SOURCE_DIR) + "/resources/strings");
        const auto english = tables.table(QStringLiteral("en"));
        for (auto entry = english->cbegin(); entry != english->cend(); ++entry) {
            const QString& value = entry.value();
            const bool words = std::count_if(value.begin(), value.end(), [](QChar c) { return c.isLower(); }) >= 3;
            if (entry.key() != value && words && !english->contains(value)) found.insert(value);
        }
        return found;
    }();
    return texts;
}

// The texts of `root` that belong to the other language than `language`.
inline QStringList leftovers(QWidget* root, l10n::AppLanguage language)
{
    QStringList found;
    for (const ShownText& shown : shownTexts(root)) {
        const bool stale = language == l10n::AppLanguage::english ? hasIdeograph(shown.text)
                                                                  : englishOnlyTexts().count(shown.text) > 0;
        if (stale) found << shown.where + QStringLiteral(": \"") + shown.text + QLatin1Char('"');
    }
    found.removeDuplicates();
    return found;
}

} // namespace borealith::testing
