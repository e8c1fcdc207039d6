/*
 * Draws a one-line pill of performance figures over a window's content and keeps it current from a
 * PerfMonitor. install() parents a new display to the content; the resulting parent change runs
 * hostChanged(), which takes a hold on the monitor, starts the timer and fills in the first line.
 * Timer ticks then run refresh() on the current display, which reads the figures, formats and
 * colours them, and resizes and recentres the pill. Starts and stops of the monitor have to stay
 * paired, and m_holdsMonitor tracks that across moves and destruction.
 */
#include "perf/PerfHUDView.h"

#include "imaging/CacheCostLedger.h"
#include "perf/PerfMonitor.h"
#include "perf/PerfProcessInfo.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>

namespace borealith::perf {

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr int kRefreshMilliseconds = 500;
constexpr int kHeight = 24;
constexpr int kBottomInset = 64;
constexpr int kHorizontalPadding = 10;
constexpr int kVerticalPadding = 5;
constexpr double kCornerRadius = 8;
constexpr double kFontSize = 10.5;

// A QPointer clears itself when the widget is destroyed, so a display deleted along with its host
// leaves null here instead of a dangling pointer.
QPointer<PerfHUDView>& currentDisplay()
{
    static QPointer<PerfHUDView> display;
    return display;
}

} // namespace

PerfHUDFigures PerfHUDFigures::read(PerfMonitor& monitor)
{
    const PerfFrameStats& recent = monitor.recentFrames();
    const PerfTileFigures tiles = monitor.tiles();
    PerfHUDFigures figures;
    figures.framesPerSecond = recent.averageFPS();
    figures.hitchMillisecondsPerSecond = recent.hitchTimeRatio();
    // A window can close without a measured frame, as on the first tick after a start, yet still
    // have counted long tasks; it then shows 0 for both.
    figures.longTasks = recent.frames > 0 ? monitor.recentLongTasks() : 0;
    figures.liveTiles = tiles.liveTiles;
    figures.loadedVisibleTiles = tiles.loadedVisibleTiles;
    figures.visibleTiles = tiles.visibleTiles;
    figures.thumbnailBytes = imaging::CacheCostLedger::thumbnails().state().bytes;
    figures.previewBytes = imaging::CacheCostLedger::previews().state().bytes;
    figures.footprintBytes = memoryFootprint();
    return figures;
}

QString perfHUDLine(const PerfHUDFigures& f)
{
    // The padded widths keep the first figures in place in a fixed-width font, so 60 prints as "
    // 60". Megabytes are binary: 157286400 bytes print as 150 MB.
    return QString::asprintf("%3.0f fps  hitch %4.1f ms/s  long %lld  tiles %lld (%lld/%lld)  thumbs %.0f MB  "
                             "previews %.0f MB  mem %.0f MB",
                             f.framesPerSecond, f.hitchMillisecondsPerSecond, f.longTasks, f.liveTiles,
                             f.loadedVisibleTiles, f.visibleTiles, double(f.thumbnailBytes) / kBytesPerMegabyte,
                             double(f.previewBytes) / kBytesPerMegabyte, double(f.footprintBytes) / kBytesPerMegabyte);
}

QColor perfHUDTextColor(double hitch)
{
    // The system's red and orange as they read on a dark ground.
    if (hitch > 10) return QColor(255, 69, 58);
    // Both limits are exclusive: exactly 10 is still orange and exactly 5 is still white.
    if (hitch > 5) return QColor(255, 159, 10);
    return Qt::white;
}

PerfHUDView::PerfHUDView(PerfMonitor& monitor) : m_monitor(monitor), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("perf-hud"));
    setAccessibleName(QStringLiteral("perf-hud"));
    // Clicks and scrolls go to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(kHeight);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kFontSize);
    font.setWeight(QFont::Medium);
    m_label->setFont(font);
    m_label->setWordWrap(false);
    m_label->setTextFormat(Qt::PlainText);
    m_label->move(kHorizontalPadding, kVerticalPadding);
    m_label->setFixedHeight(kHeight - 2 * kVerticalPadding);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_timer.setInterval(kRefreshMilliseconds);
    m_timer.setTimerType(Qt::CoarseTimer);
    // The tick looks up the current display instead of using this one, so a display that was never
    // installed gets no refresh from its own timer.
    connect(&m_timer, &QTimer::timeout, this, [] {
        if (PerfHUDView* display = current()) display->refresh();
    });
}

PerfHUDView::~PerfHUDView()
{
    // A display deleted with its host never sees a parent change: let go of the monitor here.
    if (m_holdsMonitor) m_monitor.stop();
}

bool PerfHUDView::isEnabled()
{
    // A stored false does not overrule the launch argument; either switch alone is enough.
    if (platform::UserDefaults::standard().boolValue(QStringLiteral("borealith.debug.perfHUD")).value_or(false))
        return true;
    return platform::LaunchArguments::current().contains(QString::fromLatin1(platform::launch::perfHUD));
}

PerfHUDView* PerfHUDView::install(QWidget* window)
{
    if (!window) return nullptr;
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    QWidget* content = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
    auto* display = new PerfHUDView(PerfMonitor::shared());
    // Setting the parent delivers ParentChange at once, so the monitor is held and the line filled
    // in before the display is shown.
    display->setParent(content);
    display->raise();
    display->show();
    currentDisplay() = display;
    return display;
}

PerfHUDView* PerfHUDView::current()
{
    return currentDisplay().data();
}

void PerfHUDView::refresh()
{
    const PerfHUDFigures figures = PerfHUDFigures::read(m_monitor);
    m_label->setText(perfHUDLine(figures));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, perfHUDTextColor(figures.hitchMillisecondsPerSecond));
    m_label->setPalette(palette);
    // The order matters: the label is sized to its new text, the pill to the label, and only then
    // can the pill be centred by its width. A 500-wide label gives a pill of 520.
    m_label->setFixedWidth(m_label->sizeHint().width());
    setFixedWidth(m_label->width() + 2 * kHorizontalPadding);
    placeInHost();
}

QString PerfHUDView::text() const
{
    return m_label->text();
}

QColor PerfHUDView::textColor() const
{
    return m_label->palette().color(QPalette::WindowText);
}

bool PerfHUDView::event(QEvent* event)
{
    switch (event->type()) {
    // Leaves the switch instead of returning, so QWidget still handles the parent change itself.
    case QEvent::ParentChange: hostChanged(); break;
    case QEvent::Paint: {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        painter.fillPath(pill, QColor::fromRgbF(0, 0, 0, 0.72f));
        // Only the background is painted here; the label is a child widget and paints its text on
        // top.
        return true;
    }
    default: break;
    }
    return QWidget::event(event);
}

bool PerfHUDView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize) placeInHost();
    // The host's events are only observed; returning true would keep the resize from the host
    // itself.
    return false;
}

// The display is in a window while it sits on another widget; each move into or out of one
// restarts its timer and its hold on the monitor.
void PerfHUDView::hostChanged()
{
    m_timer.stop();
    if (m_host) m_host->removeEventFilter(this);
    m_host = nullptr;
    // Released before the new start: if this was the only consumer, the monitor stops fully and
    // start() builds a display link for the new host. If another consumer still holds it, the
    // existing link carries on.
    if (m_holdsMonitor) m_monitor.stop();
    m_holdsMonitor = false;
    QWidget* host = parentWidget();
    if (!host) return;
    m_host = host;
    host->installEventFilter(this);
    m_monitor.start(this);
    m_holdsMonitor = true;
    m_timer.start();
    refresh();
}

// Centred, its bottom edge 64 points above the bottom of the content.
void PerfHUDView::placeInHost()
{
    if (!m_host) return;
    // A 520-wide pill in a 1200 by 800 host lands at x = 340, y = 800 - 64 - 24 = 712.
    move((m_host->width() - width()) / 2, m_host->height() - kBottomInset - height());
}

} // namespace borealith::perf
