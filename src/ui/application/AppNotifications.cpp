/*
 * Builds the announcer on first use and never deletes it, so senders and receivers can reach it
 * through the whole exit.
 */
#include "ui/application/AppNotifications.h"

namespace borealith::ui {

AppNotifications& AppNotifications::shared()
{
    static auto* notifications = new AppNotifications;
    return *notifications;
}

} // namespace borealith::ui
