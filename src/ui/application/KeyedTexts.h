#pragma once

// The fixed texts of a view, kept as translation keys so they can all be written again when the
// interface language changes: labels and buttons show the key's text in the language applied.
//
//   m_texts.add(new QLabel(content), L10N_KEY("来源"));
//   m_texts.apply(preferences.language());   // in the view's observation of the language

#include "l10n/AppLanguage.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace borealith::ui {

class KeyedTexts {
public:
    // Shows `key` on `widget` (a QLabel or a QAbstractButton) at every apply(), in capitals
    // when `upperCase` (captions); returns the widget.
    template <class Widget>
    Widget* add(Widget* widget, QString key, bool upperCase = false)
    {
        m_entries.push_back({widget, std::move(key), upperCase});
        return widget;
    }
    void apply(l10n::AppLanguage language) const;

private:
    struct Entry {
        QPointer<QWidget> widget;
        QString key;
        bool upperCase = false;
    };
    std::vector<Entry> m_entries;
};

} // namespace borealith::ui
