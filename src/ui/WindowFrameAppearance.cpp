/*
 * Tells an X11 window manager whether a window's frame should be dark or light. A filter on the
 * application watches for top-level widgets being shown or changing palette and writes the
 * matching word, "dark" or "light", into the window's _GTK_THEME_VARIANT property, replacing the
 * former one. On platforms other than xcb install() does nothing.
 */
#include "ui/WindowFrameAppearance.h"

#include "ui/Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>

namespace borealith::ui::WindowFrameAppearance {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 0 lets the server create a name it does not know yet, so a missing reply is what leads
    // to NONE here.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

void tellWindowManager(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // winId() would create a native window for a widget that has none, so such a widget is left
    // out before it is asked.
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created)) return;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t variant = atom(connection, "_GTK_THEME_VARIANT");
    static const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (variant == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const char* value = appearanceOf(window) == Appearance::dark ? "dark" : "light";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), variant, utf8, 8,
                        uint32_t(std::strlen(value)), value);
    // Requests wait in xcb's buffer until flushed.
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
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && widget->isVisible())
                tellWindowManager(widget);
            break;
        default: break;
        }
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
