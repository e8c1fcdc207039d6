/*
 * Brings a window to the front on behalf of a later launch. The token is put in place first, then
 * Qt shows, raises and activates the window. On X11, a launch with a startup id also leads to
 * messages to the root window: an activation request if the id carries a time, then the end of the
 * startup. These are queued and flushed together at the end.
 */
#include "ui/application/WindowActivation.h"

#include "ui/application/X11_p.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace borealith::ui {

namespace {

using x11::atom;

// "remove: ID=…" in the startup-notification protocol's quoting, sent to the root window in
// pieces of 20 bytes, the first as _NET_STARTUP_INFO_BEGIN.
void completeStartup(xcb_connection_t* connection, xcb_window_t window, const QString& startupID)
{
    QByteArray id = startupID.toUtf8();
    // Backslashes are doubled first; in the other order, those added before quotes would be
    // doubled too.
    id.replace('\\', "\\\\").replace('"', "\\\"");
    QByteArray message = "remove: ID=\"" + id + "\"";
    // The zero byte is part of the message and tells the receiver where the pieces end.
    message.append('\0');
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // A message of 45 bytes goes out at offsets 0, 20 and 40, as pieces of 20, 20 and 5 bytes. The
    // rest of the last event stays zero from its initialisation.
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + offset, std::min<qsizetype>(20, message.size() - offset));
        xcb_send_event(connection, 0, x11::rootWindow(connection), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

// _NET_ACTIVE_WINDOW from an application (source 1) at the launch's time.
void requestActive(xcb_connection_t* connection, xcb_window_t window, quint32 time)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = time;
    // A window manager listens on the root window with the redirect mask, so the event is sent
    // with it to arrive there.
    xcb_send_event(connection, 0, x11::rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

quint32 startupTime(const QString& startupID)
{
    static const QRegularExpression stamp(QStringLiteral("_TIME(\\d+)$"));
    bool ok = false;
    // A missing stamp gives an empty capture, and a number above 4294967295 does not fit; both
    // clear ok and yield 0, which makes activateForLaunch() leave out the activation request.
    const quint32 time = stamp.match(startupID).captured(1).toUInt(&ok);
    return ok ? time : 0;
}

void activateForLaunch(QWidget* window, const QString& activationToken, const QString& startupID)
{
    // Qt's Wayland shell hands the token in the environment to the compositor with the next
    // activation request, and forgets it.
    if (!activationToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();

    xcb_connection_t* connection = x11::connection();
    if (!connection || startupID.isEmpty()) return;
    const auto id = xcb_window_t(window->winId());
    if (const quint32 time = startupTime(startupID)) requestActive(connection, id, time);
    completeStartup(connection, id, startupID);
    xcb_flush(connection);
}

} // namespace borealith::ui
