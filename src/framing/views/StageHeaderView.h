#pragma once

// The 52-point bar above the stage: a back button and the photo's file name over its position,
// pixel size and camera on the left; on the right a pill of previous and next, a pill of
// favourite, zoom and information, and the frame button ("添加边框", "完成" while framing;
// Ctrl+E). It shows what update() gives it; the owner wires every button.
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"

#include <QWidget>

#include <optional>

class QLabel;
class QHBoxLayout;

namespace borealith::ui {
class ActionButton;
class ChromeButton;
} // namespace borealith::ui

namespace borealith::framing {

class StageHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit StageHeaderView(QWidget* parent = nullptr);

    // The photo shown, its position (from 0) in a list of `count`, and the stage's zoom.
    void updateHeader(const std::optional<photo::PhotoAsset>& photo, int position, int count, double zoom);
    void setFramingActive(bool active);
    // Writes every text in `language` (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);
    // The left inset of the content (14 beside the sidebar, 132 without it).
    void setLeadingInset(int inset);

    ui::ChromeButton* backButton() const { return m_backButton; }
    ui::ChromeButton* previousButton() const { return m_previousButton; }
    ui::ChromeButton* nextButton() const { return m_nextButton; }
    ui::ChromeButton* favoriteButton() const { return m_favoriteButton; }
    ui::ChromeButton* zoomButton() const { return m_zoomButton; }
    ui::ChromeButton* infoButton() const { return m_infoButton; }
    ui::ActionButton* frameButton() const { return m_frameButton; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* subtitleLabel() const { return m_subtitleLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTexts();
    void elideTexts();

    ui::ChromeButton* m_backButton;
    QLabel* m_titleLabel;
    QLabel* m_subtitleLabel;
    ui::ChromeButton* m_previousButton;
    ui::ChromeButton* m_nextButton;
    ui::ChromeButton* m_favoriteButton;
    ui::ChromeButton* m_zoomButton;
    ui::ChromeButton* m_infoButton;
    ui::ActionButton* m_frameButton;
    QHBoxLayout* m_layout;
    QString m_title;
    QString m_subtitle;
    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    std::optional<photo::PhotoAsset> m_photo;
    int m_position = 0;
    int m_count = 0;
    bool m_zoomed = false;
    bool m_framingActive = false;
};

} // namespace borealith::framing
