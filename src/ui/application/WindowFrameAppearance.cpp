/*
 * Writes each window's dark or light look into an X11 property for the window manager. A filter on
 * the application catches windows being shown and palettes changing, and every such event on a
 * visible window writes the property afresh.
 */
#include "ui/application/WindowFrameAppearance.h"

#include "ui/look/Appearance.h"
#include "ui/application/X11_p.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstring>

namespace borealith::ui::WindowFrameAppearance {

namespace {

void tellWindowManager(QWidget* window)
{
    xcb_connection_t* connection = x11::connection();
    // Without this test, winId() would create the native window as a side effect.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created)) return;
    // Looked up once and kept, because each lookup waits for the display's answer.
    static const xcb_atom_t variant = x11::atom(connection, "_GTK_THEME_VARIANT");
    static const xcb_atom_t utf8 = x11::atom(connection, "UTF8_STRING");
    if (variant == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const char* value = appearanceOf(window) == Appearance::dark ? "dark" : "light";
    // The length leaves out the closing zero: 4 for "dark", 5 for "light".
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), variant, utf8, 8,
                        uint32_t(std::strlen(value)), value);
    xcb_flush(connection);
}

class FrameFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            // Child widgets get these events too, but only a window has a frame. A hidden window
            // is left until its Show event.
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && widget->isVisible())
                tellWindowManager(widget);
            break;
        default: break;
        }
        // The filter only watches, so the event always goes on to its receiver.
        return false;
    }
};

} // namespace

void install()
{
    // Only X11 window managers read the property.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    static FrameFilter* filter = nullptr;
    if (filter) return;
    filter = new FrameFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace borealith::ui::WindowFrameAppearance
