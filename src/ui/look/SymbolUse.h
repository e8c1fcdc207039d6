#pragma once

// A symbol as a view draws it: its drawing, size and colour token, as a pixmap at the widget's
// density or as an icon. A view that names its symbols this way can hand the same list to the
// warm-up (ui/warmup/SymbolWarmUp.h):
//
//   label->setPixmap(pixmapFor(checkMark(), label));
//
// Main thread only.

#include "ui/look/DynamicColor.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

class QWidget;

namespace borealith::ui {

struct SymbolUse {
    enum class Form {
        pixmap, // at the screen's density
        icon, // at every density an icon holds
    };
    QString name;
    double pointSize = 0;
    DynamicColor tint;
    Form form = Form::pixmap;
};

// The symbol in the look of `widget`, at its density.
QPixmap pixmapFor(const SymbolUse& use, const QWidget* widget);
// The symbol in the look of `widget`, as an icon.
QIcon iconFor(const SymbolUse& use, const QWidget* widget);

} // namespace borealith::ui
