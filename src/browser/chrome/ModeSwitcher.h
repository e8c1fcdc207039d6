#pragma once

// The display-mode switcher of the library header: three segments ("网格", "画布", "无限")
// drawn in the ink style, a soft track with a dark capsule under the selected one. Each segment
// is an accessible radio button of the group "显示模式" ("library-mode-picker") named after
// its label, with the identifier "mode-segment-" and the mode's raw value; a click, the keyboard or an
// assistive press or toggle reports the mode through onSelect (a click also when it is the one
// already selected). The
// switcher stores nothing: its owner selects the segment of the model's mode. Main thread only.

#include "browser/model/LibraryDisplayMode.h"
#include "l10n/AppLanguage.h"

#include <QRadioButton>
#include <QWidget>

#include <array>
#include <functional>

namespace borealith::browser {

class ModeSegment;

class ModeSwitcher : public QWidget {
    Q_OBJECT
public:
    static constexpr int segmentWidth = 86;
    static constexpr int height = 36;

    explicit ModeSwitcher(QWidget* parent = nullptr);

    // Names the group and its segments in `language`.
    void setLanguage(l10n::AppLanguage language);

    // Shows the mode as selected, without reporting it.
    void setSelectedMode(LibraryDisplayMode mode);
    std::optional<LibraryDisplayMode> selectedMode() const;
    QAbstractButton* segment(LibraryDisplayMode mode) const;

    std::function<void(LibraryDisplayMode)> onSelect;

    QSize sizeHint() const override { return {3 * segmentWidth, height}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::array<ModeSegment*, 3> m_segments{};
    bool m_isShowingMode = false; // a segment checked by setSelectedMode is no choice
};

} // namespace borealith::browser
