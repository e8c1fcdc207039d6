#pragma once

// Which fonts the widgets of a window use that a list of fonts to warm up (ui/warmup/FontWarmUp.h) leaves
// out: each widget's font is compared as the warm-up resolves a font, against the application
// font; the application font itself is loaded with the application.

#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace borealith::testing {

inline QStringList fontsMissingFrom(const QWidget& root, const QList<QFont>& warmed)
{
    QList<QFont> covered{QGuiApplication::font()};
    for (const QFont& font : warmed) covered.append(font.resolve(QGuiApplication::font()));
    QSet<QString> missing;
    QList<const QWidget*> widgets{&root};
    for (const QWidget* widget : root.findChildren<QWidget*>()) widgets.append(widget);
    for (const QWidget* widget : widgets)
        if (!covered.contains(widget->font()))
            missing.insert(widget->font().toString() + QStringLiteral(" in ") +
                           QString::fromLatin1(widget->metaObject()->className()));
    QStringList list = missing.values();
    list.sort();
    return list;
}

} // namespace borealith::testing
