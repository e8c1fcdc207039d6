#pragma once

// Whether a self-drawn control shows the keyboard focus: the pixels of the focus ring's colour it
// paints while it has the focus and not without. The control is put in a window of its own
// beside a field that holds the focus the rest of the time. Widget tests only.
//
//   EXPECT_GE(focusRingPixels(chip, accent), minimumRingPixels(chip));

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace borealith::testing {

inline bool closeTo(const QColor& a, const QColor& b, int tolerance = 20)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance && a.alpha() > 200;
}

// Pixels of `ring` in the control's picture with the focus that are not there without it. The
// control is reparented into a window that is deleted afterwards, unless it has a window already.
inline int focusRingPixels(QWidget& control, const QColor& ring)
{
    std::unique_ptr<QWidget> host;
    QWidget* window = control.window();
    QLineEdit* elsewhere = nullptr;
    if (window == &control) {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        elsewhere = new QLineEdit(host.get());
        layout->addWidget(elsewhere);
        control.setParent(host.get());
        layout->addWidget(&control);
        window = host.get();
    }
    window->show();
    QApplication::setActiveWindow(window);
    if (elsewhere) elsewhere->setFocus(Qt::OtherFocusReason);
    else control.clearFocus();
    const QImage without = control.grab().toImage();
    control.setFocus(Qt::TabFocusReason);
    const QImage with = control.grab().toImage();
    int count = 0;
    if (control.hasFocus() && with.size() == without.size()) {
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                count += closeTo(with.pixelColor(x, y), ring) && !closeTo(without.pixelColor(x, y), ring);
    }
    if (host) {
        control.setParent(nullptr);
        host.reset();
    }
    return count;
}

// What a ring along the control's edge covers at least, in device pixels: half its perimeter.
inline int minimumRingPixels(const QWidget& control)
{
    const double ratio = control.devicePixelRatioF();
    return int((control.width() + control.height()) * ratio);
}

} // namespace borealith::testing
