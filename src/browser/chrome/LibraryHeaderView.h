#pragma once

// The bar along the top of the library: the collection's title over its photo count at the
// left, the display-mode switcher in the middle (it keeps its size and yields the centre in a
// narrow header), and at the right a search field that stays hidden until the magnifying glass
// is clicked, a pill with the library-info and filter buttons, and the search chip. Typing
// delivers the query once it has stood still for 0.18 s; clearing the field delivers the empty
// query at once and hides the field again.
//
// The header holds no library state: its owner writes the texts, selects the switcher's segment,
// marks the buttons active and installs the callbacks. Main thread only.

#include "browser/chrome/ModeSwitcher.h"
#include "platform/tasks/Clock.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace borealith::ui {
class ChromeButton;
class PillView;
} // namespace borealith::ui

namespace borealith::browser {

class LibraryHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 52;
    static constexpr double queryDelaySeconds = 0.18;

    explicit LibraryHeaderView(QWidget* parent = nullptr, platform::Clock& clock = platform::Clock::system());

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* countLabel() const { return m_countLabel; }
    ModeSwitcher* modeSwitcher() const { return m_modeSwitcher; }
    ui::ChromeButton* infoButton() const { return m_infoButton; }
    ui::ChromeButton* filterButton() const { return m_filterButton; }
    ui::ChromeButton* searchButton() const { return m_searchButton; }
    QLineEdit* searchField() const { return m_searchField; }
    ui::PillView* searchChip() const { return m_searchChip; }

    // Names the header's controls in `language` (its owner's titles are its owner's).
    void setLanguage(l10n::AppLanguage language);
    // The collection's name and its photo count.
    void setTitles(const QString& title, const QString& count);
    // Where the title starts (20; the shell moves it while the sidebar is hidden).
    void setLeadingInset(int inset);

    // Delivers the query: at once when empty, else 0.18 s after the last change.
    std::function<void(const QString&)> onQueryChange;

    // Shows the search field in place of the chip and gives it the keyboard.
    void revealSearchField();

    QSize sizeHint() const override { return {900, height}; }
    QSize minimumSizeHint() const override { return {0, height}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void searchChanged(const QString& text);
    void placeSubviews();

    platform::Clock& m_clock;
    QWidget* m_titleStack = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_countLabel = nullptr;
    ModeSwitcher* m_modeSwitcher = nullptr;
    ui::ChromeButton* m_infoButton = nullptr;
    ui::ChromeButton* m_filterButton = nullptr;
    ui::ChromeButton* m_searchButton = nullptr;
    QLineEdit* m_searchField = nullptr;
    ui::PillView* m_toolPill = nullptr;
    ui::PillView* m_searchChip = nullptr;
    int m_leadingInset = 20;
    platform::ScheduledCall m_queryTask;
};

} // namespace borealith::browser
