#pragma once

// A frame clock for one window: calls back once per refresh of the window's screen, on the main
// thread, with the time of the call (steady seconds) and the screen's frame duration. The
// callback runs from the main event loop, so a main thread kept busy delays it: the gap
// between two calls is how long the window went without a chance to draw.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace borealith::perf {

class PerfDisplayLink : public QObject {
public:
    using Callback = std::function<void(double timestamp, double frameDuration)>;

    // Paced by the refresh rate of `view`'s screen (60 Hz when it has none or reports none).
    PerfDisplayLink(QWidget* view, Callback callback);

    double frameDuration() const { return m_frameDuration; }

    // The steady clock in seconds, the time base of the timestamps.
    static double mediaTime();

private:
    void fire();

    Callback m_callback;
    double m_frameDuration;
    QTimer m_timer;
};

} // namespace borealith::perf
