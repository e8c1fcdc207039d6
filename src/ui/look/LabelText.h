#pragma once

// A label with a buddy reads '&' as the mark of its keyboard shortcut and underlines the next
// character. Titles are shown as they are written ("Perforations & Background"), so the label
// is given the text with its ampersands doubled.

#include <QString>

namespace borealith::ui {

inline QString literalLabelText(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace borealith::ui
