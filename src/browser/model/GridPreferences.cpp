/*
 * Holds the grid's row height and layout style as observable values and saves them after a delay.
 * The constructor loads the stored values through the two sanitising functions; later changes go
 * through the setters, which update the observable at once and then schedule the write. Whether
 * anything is read or stored is decided once, from the launch arguments.
 */
#include "browser/model/GridPreferences.h"

#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/MainThread.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace borealith::browser {

namespace {

// Either argument is enough to turn persistence off, for reading as well as writing.
bool persistsGridSettings(const platform::LaunchArguments& arguments)
{
    return !arguments.isUITest() && !arguments.contains(QString::fromLatin1(platform::launch::perfFixtureCount));
}

// The heights lie much further apart than the 1 point tolerance in density(), so a wall height
// matches at most one entry.
constexpr std::array<std::pair<library::PhotoGridDensity, double>, 3> kDensityRowHeights{{
    {library::PhotoGridDensity::compact, 140},
    {library::PhotoGridDensity::comfortable, 200},
    {library::PhotoGridDensity::large, 300},
}};

} // namespace

double storedGridRowHeight(std::optional<double> stored)
{
    // Finiteness is tested before the clamp, since clamping a NaN would not bring it into range.
    if (!stored || !std::isfinite(*stored) || *stored <= 0) return GridPreferences::defaultRowHeight;
    return std::clamp(*stored, GridPreferences::minimumRowHeight, GridPreferences::maximumRowHeight);
}

GridLayoutStyle storedGridLayoutStyle(const std::optional<QString>& stored)
{
    // A missing value compares unequal to the text and so falls to the justified style.
    return stored == QStringLiteral("waterfall") ? GridLayoutStyle::waterfall : GridLayoutStyle::justified;
}

GridPreferences::GridPreferences(platform::UserDefaults& defaults, const platform::LaunchArguments& arguments,
                                 platform::Clock& clock)
    : m_defaults(defaults),
      m_persists(persistsGridSettings(arguments)),
      m_rowHeightWrite(
          platform::seconds(settleSeconds),
          [this](const double& height) {
              // The setters schedule a write in each kind of run; this check is what keeps the
              // defaults untouched when nothing is to be stored.
              if (m_persists) m_defaults.setDouble(GridDefaultsKeys::rowHeight, height);
          },
          clock),
      m_layoutStyleWrite(
          platform::seconds(settleSeconds),
          [this](const GridLayoutStyle& style) {
              if (m_persists) m_defaults.setString(GridDefaultsKeys::layoutStyle, rawValue(style));
          },
          clock)
{
    platform::assertMainThread();
    if (!m_persists) return;
    // Sets the observable directly instead of calling setRowHeight, so loading does not schedule a
    // write of the value just read.
    m_rowHeight.set(storedGridRowHeight(m_defaults.doubleValue(GridDefaultsKeys::rowHeight)));
    m_layoutStyle.set(storedGridLayoutStyle(m_defaults.stringValue(GridDefaultsKeys::layoutStyle)));
}

void GridPreferences::setRowHeight(double height)
{
    if (!std::isfinite(height)) return;
    const double clamped = std::clamp(height, minimumRowHeight, maximumRowHeight);
    // Compared after clamping: at 800, a request for 900 becomes 800 and counts as no change, so
    // observers are not notified and no write is scheduled.
    if (std::abs(clamped - m_rowHeight.peek()) <= 0.01) return;
    m_rowHeight.set(clamped);
    m_rowHeightWrite.schedule(clamped);
}

void GridPreferences::setLayoutStyle(GridLayoutStyle style)
{
    if (style == m_layoutStyle.peek()) return;
    m_layoutStyle.set(style);
    m_layoutStyleWrite.schedule(style);
}

std::optional<library::PhotoGridDensity> GridPreferences::density() const
{
    // Goes through the observed getter, so whoever observes the density follows changes of the row
    // height.
    const double height = rowHeight();
    // A height of 200.8 reads as comfortable, while 210 matches no size.
    for (const auto& [density, densityHeight] : kDensityRowHeights)
        if (std::abs(height - densityHeight) <= 1) return density;
    return std::nullopt;
}

double GridPreferences::rowHeight(library::PhotoGridDensity density)
{
    for (const auto& [each, height] : kDensityRowHeights)
        if (each == density) return height;
    // Reached when the density is not in the table.
    return defaultRowHeight;
}

} // namespace borealith::browser
