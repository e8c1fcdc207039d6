#pragma once

// Colours of the inspector: the reading of a stored colour text that the paper swatches and the
// colour well show, the text a picked colour is stored as, the inspector's size of the kit's
// swatch and the colour well that opens the colour dialog.

#include "ui/controls/Binding.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>

namespace borealith::ui {
class ColorSwatch;
}

namespace borealith::framing::inspector {

// The colour of a stored code: "#" removed from both ends, the rest read as a base-16 integer
// (optional sign; anything else, empty or out of range gives 0), of which only the low 24 bits
// count. "#fff" is therefore a blue, "#FF0000FF" pure blue, "-1" white.
QColor colorFromStoredHex(const QString& text);

// "#RRGGBB" in upper case, each sRGB component limited to 0…1 first (a colour from beyond sRGB
// would otherwise give more than two digits), then × 255 rounded half away from zero.
QString hexFromColor(const QColor& color);

// A swatch of the inspector's colour rows: a 15-pixel disc, ringed in ink up to 3 pixels outside
// it while chosen, in a square of 21.
ui::ColorSwatch* inspectorSwatch(QWidget* parent);

// A small well of the current colour; a click opens the colour dialog (no opacity) and writes
// the picked colour as "#RRGGBB".
class ColorWell : public QAbstractButton {
public:
    ColorWell(const QString& title, QWidget* parent = nullptr);

    void setBinding(ui::Binding<QColor> binding);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pick();

    QString m_title;
    ui::Binding<QColor> m_binding;
    QColor m_color;
};

// The code of a colour field, bound to a colour stored as its code. What the user types stays as
// typed, and a code that names a colour ("#RRGGBB") is written at once; one that names none is
// kept on screen but not written, so the frame keeps the last colour there was, and the field
// says so: outlined in the destructive colour, and `invalidNote` as its description for a
// screen reader. A change of the stored colour from elsewhere (a swatch, the colour dialog, an
// undo) shows that colour again.
class ColorCodeField : public QLineEdit {
public:
    explicit ColorCodeField(QWidget* parent = nullptr);

    void setBinding(ui::Binding<QString> binding, const QString& invalidNote);
    bool isInvalid() const { return m_invalid; }

private:
    void typed(const QString& text);
    void showInvalid(bool invalid);

    ui::Binding<QString> m_binding;
    QString m_shownCode; // the stored code last shown or written
    QString m_invalidNote;
    bool m_invalid = false;
};

} // namespace borealith::framing::inspector
