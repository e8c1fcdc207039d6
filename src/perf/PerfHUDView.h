#pragma once

// The on-screen performance display: a small dark pill near the bottom of the main window that
// shows, twice a second, the frame rate, hitch time, long main-thread tasks, tile counts, the
// image caches' memory and the process's footprint. A developer aid, shown only when the
// defaults switch "borealith.debug.perfHUD" or the launch argument "-BorealithPerfHUD" asks for
// it; it never takes mouse events and keeps the performance monitor running while it is in a
// window.

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace borealith::perf {

class PerfMonitor;

// What one line of the display shows.
struct PerfHUDFigures {
    double framesPerSecond = 0;
    double hitchMillisecondsPerSecond = 0;
    qint64 longTasks = 0;
    qint64 liveTiles = 0;
    qint64 loadedVisibleTiles = 0;
    qint64 visibleTiles = 0;
    qint64 thumbnailBytes = 0;
    qint64 previewBytes = 0;
    qint64 footprintBytes = 0;

    // The monitor's last completed second, the cache ledgers and the process footprint now.
    static PerfHUDFigures read(PerfMonitor& monitor);
};

// "%3.0f fps  hitch %4.1f ms/s  long %d  tiles %d (%d/%d)  thumbs %.0f MB  previews %.0f MB  mem %.0f MB"
QString perfHUDLine(const PerfHUDFigures& figures);
// Red above 10 ms/s of hitch, orange above 5, white otherwise.
QColor perfHUDTextColor(double hitchMillisecondsPerSecond);

class PerfHUDView : public QWidget {
public:
    explicit PerfHUDView(PerfMonitor& monitor);
    ~PerfHUDView() override;

    static bool isEnabled();
    // Adds a display on top of `window`'s content (its central widget, else the window itself)
    // and makes it the current one; none without a window.
    static PerfHUDView* install(QWidget* window);
    // The installed display, none once it is gone.
    static PerfHUDView* current();

    // Rewrites the line from the monitor.
    void refresh();
    QString text() const;
    QColor textColor() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hostChanged();
    void placeInHost();

    PerfMonitor& m_monitor;
    QLabel* m_label;
    QTimer m_timer;
    QPointer<QWidget> m_host; // the widget the display sits on while it is in a window
    bool m_holdsMonitor = false;
};

} // namespace borealith::perf
