#pragma once

// The grid's remembered choices, one per window: the row height of the photo wall and its layout
// style. Every control that zooms the wall (View › Thumbnail Size, the footer's zoom menu, the
// zoom commands, the wheel and the pinch) or switches its style writes here, the grid lays
// itself out from here, and the thumbnail size the menus tick is read off the row height, so
// they all show the same choice. Both are written to the user defaults once they have settled
// (0.4 s), except in UI-test and performance-fixture runs, which start at 200 points, justified,
// whatever is stored.
//
//   GridPreferences grid(UserDefaults::standard());
//   grid.setRowHeight(GridPreferences::rowHeight(PhotoGridDensity::large));   // 300
//   grid.density();                                                           // large
//
// Main thread only.

#include "browser/model/GridLayoutStyle.h"
#include "library/PhotoGridDensity.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/observation/Observable.h"
#include "platform/observation/SettledWrite.h"
#include "platform/tasks/Clock.h"

#include <QString>

#include <optional>

namespace borealith::browser {

namespace GridDefaultsKeys {
inline const QString rowHeight = QStringLiteral("borealith.mac.grid.rowHeight.v1");
inline const QString layoutStyle = QStringLiteral("borealith.mac.grid.layoutStyle.v1");
} // namespace GridDefaultsKeys

// A stored row height: missing, not above zero or not finite gives the default; otherwise it is
// kept within 60 … 800.
double storedGridRowHeight(std::optional<double> stored);
// "waterfall" gives the waterfall; anything else the justified rows.
GridLayoutStyle storedGridLayoutStyle(const std::optional<QString>& stored);

class GridPreferences {
public:
    static constexpr double defaultRowHeight = 200;
    static constexpr double minimumRowHeight = 60;
    static constexpr double maximumRowHeight = 800;
    static constexpr double settleSeconds = 0.4;

    // UI-test and performance-fixture launches start at the defaults and store nothing.
    GridPreferences(platform::UserDefaults& defaults, const platform::LaunchArguments& arguments,
                    platform::Clock& clock = platform::Clock::system());
    GridPreferences(const GridPreferences&) = delete;
    GridPreferences& operator=(const GridPreferences&) = delete;

    // Observed.
    double rowHeight() const { return m_rowHeight.get(); }
    // Kept within 60 … 800; a change of 0.01 point or less is none.
    void setRowHeight(double height);
    GridLayoutStyle layoutStyle() const { return m_layoutStyle.get(); }
    void setLayoutStyle(GridLayoutStyle style);

    // The thumbnail size whose row height lies within 1 point of the wall's; none between sizes.
    std::optional<library::PhotoGridDensity> density() const;
    // The row height of a thumbnail size: 140, 200 or 300 points.
    static double rowHeight(library::PhotoGridDensity density);

    bool persists() const { return m_persists; }

private:
    platform::UserDefaults& m_defaults;
    bool m_persists;
    platform::Observable<double> m_rowHeight{defaultRowHeight};
    platform::Observable<GridLayoutStyle> m_layoutStyle{GridLayoutStyle::justified};
    // Declared after what they write with.
    platform::SettledWrite<double> m_rowHeightWrite;
    platform::SettledWrite<GridLayoutStyle> m_layoutStyleWrite;
};

} // namespace borealith::browser
