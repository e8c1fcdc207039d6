#pragma once

// The bar along the bottom of the library. While browsing it floats two pills: at the left the
// shuffle button, at the right the zoom, layout and sort buttons (their menus open above them).
// In selection mode both give way to the batch bar in the middle: the count against the limit,
// "完成", "胶片索引" and the batch button, whose title counts the photos once there are two.
// Clicks on the footer's empty middle reach the browser beneath it.
//
// The footer holds no library state and builds no menus: its owner installs the handlers and
// menu providers, connects the three text buttons and calls updateSelection. Main thread only.

#include "l10n/AppLanguage.h"

#include <QWidget>

class QLabel;

namespace borealith::ui {
class ActionButton;
class ChromeButton;
class PillView;
} // namespace borealith::ui

namespace borealith::browser {

class LibraryFooterView : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 40;

    explicit LibraryFooterView(QWidget* parent = nullptr);

    ui::ChromeButton* shuffleButton() const { return m_shuffleButton; }
    ui::ChromeButton* zoomButton() const { return m_zoomButton; }
    ui::ChromeButton* layoutButton() const { return m_layoutButton; }
    ui::ChromeButton* sortButton() const { return m_sortButton; }
    QLabel* selectionLabel() const { return m_selectionLabel; }
    ui::ActionButton* batchButton() const { return m_batchButton; }
    ui::ActionButton* contactSheetButton() const { return m_contactSheetButton; }
    ui::ActionButton* doneButton() const { return m_doneButton; }
    ui::PillView* shufflePill() const { return m_shufflePill; }
    ui::PillView* rightPill() const { return m_rightPill; }
    ui::PillView* batchBar() const { return m_batchBar; }

    // Names the buttons and writes the counts in `language`.
    void setLanguage(l10n::AppLanguage language);
    // Browsing shows the two pills, selecting the batch bar; the label and the buttons follow
    // the count in both.
    void updateSelection(bool isSelecting, int count, int limit);
    // The layout button belongs to the grid: the spatial modes hide it and the pill closes up.
    void setShowsLayoutButton(bool shows);

    QSize sizeHint() const override { return {900, height}; }
    QSize minimumSizeHint() const override { return {0, height}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSubviews();
    void applySelectionTexts();

    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    int m_selectedCount = 0;
    int m_selectionLimit = 0;

    ui::ChromeButton* m_shuffleButton = nullptr;
    ui::ChromeButton* m_zoomButton = nullptr;
    ui::ChromeButton* m_layoutButton = nullptr;
    ui::ChromeButton* m_sortButton = nullptr;
    QLabel* m_selectionLabel = nullptr;
    ui::ActionButton* m_batchButton = nullptr;
    ui::ActionButton* m_contactSheetButton = nullptr;
    ui::ActionButton* m_doneButton = nullptr;
    ui::PillView* m_shufflePill = nullptr;
    ui::PillView* m_rightPill = nullptr;
    QWidget* m_batchStack = nullptr;
    ui::PillView* m_batchBar = nullptr;
};

// A thin gradient where scrolled content meets the window's chrome: the content background at
// its edge, fading to transparent towards the content (top fades are 20 high, bottom ones 72).
// It never takes clicks and is not shown to assistive technologies.
class EdgeFadeView : public QWidget {
    Q_OBJECT
public:
    enum class Edge { top, bottom };
    static constexpr int topHeight = 20;
    static constexpr int bottomHeight = 72;

    explicit EdgeFadeView(Edge edge, QWidget* parent = nullptr);
    Edge edge() const { return m_edge; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge m_edge;
};

} // namespace borealith::browser
