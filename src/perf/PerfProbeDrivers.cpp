/*
 * Connects the probe to the running application: it reads launch arguments, asks for a display
 * mode, finds the widgets to drive and turns the monitor's figures into a report phase. The two
 * widget searches walk the tree recursively from a root and give an empty result when nothing
 * fits. The script calls requestDisplayMode() before a wheel gesture, cameraState() on both sides
 * of it and capturePhase() after it.
 */
#include "perf/PerfProbeDrivers.h"

#include "browser/spatial/SpatialBrowserView.h"
#include "imaging/CacheCostLedger.h"
#include "perf/PerfMonitor.h"
#include "perf/PerfProbeHooks.h"
#include "perf/PerfProcessInfo.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "ui/application/AppNotifications.h"

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QScrollBar>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace borealith::perf::PerfProbe {

namespace {

const QString kDisplayModeKey = QStringLiteral("borealith.mac.libraryDisplayMode");
// The spatial browser's remembered cameras: this prefix, the mode's raw value, "|" and the scope.
const QString kCameraKeyPrefix = QStringLiteral("borealith.mac.camera.v2.");

// Carries the best candidate so far through the recursion by reference. A hidden or unscrollable
// area is not a candidate, but its children are still searched.
void searchScrollable(QWidget* view, QAbstractScrollArea*& best, qint64& bestScore)
{
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(view); scrollArea && scrollArea->isVisible()) {
        // The document's height is the viewport's plus the scroll range.
        if (scrollArea->verticalScrollBar()->maximum() > 1) {
            // Widened before multiplying, so the area of a very large widget cannot overflow int.
            const qint64 score = qint64(scrollArea->width()) * scrollArea->height();
            // The strict comparison keeps the earlier of two equal areas, and with a starting
            // score of 0 an area without size never wins.
            if (score > bestScore) {
                best = scrollArea;
                bestScore = score;
            }
        }
    }
    for (QObject* child : view->children())
        if (auto* widget = qobject_cast<QWidget*>(child)) searchScrollable(widget, best, bestScore);
}

// The view is tested before its children, so an outer zoomable widget wins over one nested in it.
QObject* searchZoomable(QWidget* view)
{
    if (Zoomable::conforms(view)) return view;
    for (QObject* child : view->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            if (QObject* found = searchZoomable(widget)) return found;
    return nullptr;
}

} // namespace

std::optional<QString> argumentValue(const QString& flag)
{
    return platform::LaunchArguments::current().valueAfter(flag);
}

void requestDisplayMode(const QString& mode)
{
    // Stored before the signal goes out, so a directly connected slot that reads the setting finds
    // the new mode.
    platform::UserDefaults::standard().setString(kDisplayModeKey, mode);
    Q_EMIT ui::AppNotifications::shared().perfProbeDisplayModeRequested(mode);
}

QAbstractScrollArea* largestScrollableScrollView(QWidget* root)
{
    QAbstractScrollArea* best = nullptr;
    qint64 bestScore = 0;
    if (root) searchScrollable(root, best, bestScore);
    return best;
}

Zoomable firstZoomable(QWidget* root)
{
    return Zoomable(root ? searchZoomable(root) : nullptr);
}

QWidget* contentView(QWidget* window)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    // A null window fails the cast and comes back as null, which run() relies on to detect missing
    // content.
    return mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
}

void writeScreenshot(QWidget* window, const QString& path)
{
    if (!window) return;
    const QPixmap shot = window->grab();
    if (!shot.isNull()) shot.save(path, "PNG");
}

// The three sources give differently formed text. The script only compares two readings for
// equality, so a reading has to change when the camera does but need not be parsed.
QString cameraState(const QString& mode)
{
    if (cameraStateHook) return cameraStateHook();
    // The newest spatial browser's camera, empty once that browser is gone.
    if (const auto& provider = browser::spatialCameraSignatureProvider()) return provider().value_or(QString());
    // Every camera remembered for the mode, whatever collection it belongs to.
    const QString prefix = kCameraKeyPrefix + mode + QLatin1Char('|');
    const auto& defaults = platform::UserDefaults::standard();
    QStringList cameras;
    for (const QString& key : defaults.keys()) {
        // For "canvas" the prefix ends in "canvas|"; the closing bar keeps out modes whose names
        // merely begin the same way.
        if (!key.startsWith(prefix)) continue;
        if (const auto value = defaults.object(key))
            cameras << key + QLatin1Char('=') + QString::fromStdString(value->dump());
    }
    return cameras.join(QLatin1Char(';'));
}

// Reads the monitor without resetting it, so the caller must call resetPhase() before the stretch
// it measures. Speed and duration are stored as the caller gives them, not measured here.
Phase capturePhase(PerfMonitor& monitor, const QString& name, double pointsPerSecond, double duration)
{
    const PerfFrameStats& frames = monitor.frameStats();
    const PerfTileFigures tiles = monitor.tiles();
    Phase phase;
    phase.name = name;
    phase.pointsPerSecond = pointsPerSecond;
    phase.duration = duration;
    phase.frames = frames;
    phase.hitchTimeRatio = frames.hitchTimeRatio();
    phase.averageFPS = frames.averageFPS();
    phase.longTasks = monitor.longTasks();
    phase.averageBlankFraction = monitor.blankStats().averageBlankFraction();
    phase.worstBlankFraction = monitor.blankStats().worstBlankFraction;
    phase.maxLiveTiles = tiles.maxLiveTiles;
    // The footprint and the cache size are readings at this moment, not totals for the phase.
    phase.footprintBytes = memoryFootprint();
    phase.thumbnailCacheBytes = imaging::CacheCostLedger::thumbnails().state().bytes;
    phase.imagePresents = tiles.imagePresents;
    phase.imagePresentBytes = tiles.imagePresentBytes;
    phase.tilePasses = tiles.tilePasses;
    phase.tilePassSeconds = tiles.tilePassSeconds;
    return phase;
}

QString typeName(const QObject* object)
{
    if (!object) return QStringLiteral("nil");
    // The dynamic type, also of classes the meta-object system does not know.
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status), std::free);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : typeid(*object).name());
    // Keeps what follows the last colon: "a::b::Grid" has it at index 5, so the text from index 6,
    // "Grid", remains. Without a colon lastIndexOf() gives -1 and the whole name stays.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

} // namespace borealith::perf::PerfProbe
