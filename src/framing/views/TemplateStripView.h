#pragma once

// The band under the framing stage from which a template is picked: category chips above a
// horizontally scrolling row of template cells, each showing its item rendered on the photo
// being framed. reload() brings it up to date with the session (call it from an observation of
// the session: everything it reads is tracked); every choice leaves through a callback and the
// owner's reaction comes back as the next reload. The left and right arrow keys step through
// the items.
//
// Previews render after a 0.22 s pause, the selected item first, one at a time, all from one
// shrunk copy of the session's source: each is drawn on a worker thread and applied on the main
// thread, with a turn of the event loop between them, so
// input is never held up. Finished ones are kept by render key, so a preview whose inputs did
// not change is applied at once.
//
// Main thread only.

#include "framing/TemplateCategory.h"
#include "framing/views/TemplatePreviews.h"
#include "l10n/AppLanguage.h"
#include "platform/tasks/CancellationToken.h"
#include "ui/look/KeyboardCue.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace borealith::framing {

class FramingSession;
class TemplateCell;

class TemplateStripView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 156;
    static constexpr double kPreviewDelay = 0.22;

    using PreviewRenderer = std::function<QCoro::Task<std::optional<QImage>>(TemplatePreviewJob job)>;

    explicit TemplateStripView(QWidget* parent = nullptr);
    ~TemplateStripView() override;

    void setOnSelectCategory(std::function<void(const TemplateCategory&)> f) { m_onSelectCategory = std::move(f); }
    void setOnSelectItem(std::function<void(const TemplateItem&)> f) { m_onSelectItem = std::move(f); }
    void setOnToggleFavorite(std::function<void(const framemodel::FrameTemplateFamily&)> f)
    {
        m_onToggleFavorite = std::move(f);
    }
    void setOnClearRecents(std::function<void()> f) { m_onClearRecents = std::move(f); }
    // Offered every key press the strip does not handle itself; true when handled.
    void setOnUnhandledKey(std::function<bool(QKeyEvent*)> f) { m_onUnhandledKey = std::move(f); }
    void setOnUnhandledKeyUp(std::function<void(QKeyEvent*)> f) { m_onUnhandledKeyUp = std::move(f); }
    // Draws the previews (the view engine's by default; tests hand in their own).
    void setPreviewRenderer(PreviewRenderer renderer) { m_previewRenderer = std::move(renderer); }

    void reload(FramingSession& session);

    // The width of each of `count` cells in a strip `stripWidth` wide: 124 to 168.
    static int cellWidth(int stripWidth, int count);

    const std::vector<TemplateItem>& currentItems() const { return m_items; }
    TemplateCell* cell(const TemplateItem& item) const;
    QAbstractButton* chip(const TemplateCategory& category) const;
    QLabel* emptyHint() const { return m_emptyHint; }
    QPushButton* clearRecentsButton() const { return m_clearRecents; }
    bool isRendering() const { return m_renderRunning; }
    const TemplatePreviewCache& previewCache() const { return m_cache; }
    int previewsRendered() const { return m_previewsRendered; }

    void moveSelection(int step);
    // Which sides of the row fade out: those beyond which cells are scrolled out of sight.
    std::pair<bool, bool> edgeFades() const;
    void scrollRowTo(int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyLanguage();
    // The selected cell carries the strip's keyboard focus while the strip has it.
    void applyKeyboard();
    QString text(const QString& key) const;
    void rebuildCells(const std::vector<TemplateItem>& items);
    void updateCellWidths();
    void updateEdgeFade();
    void schedulePreviews(FramingSession& session);
    static QCoro::Task<void> showPlaceholderWhenMade(std::weak_ptr<bool> alive, TemplateStripView* strip,
                                                     QImage source);
    static QCoro::Task<void> renderPreviews(std::weak_ptr<bool> alive, TemplateStripView* strip,
                                            std::vector<PlannedPreview> pending, TemplateItem selected,
                                            platform::CancellationToken token);
    void applyPreview(const PlannedPreview& planned, const std::optional<QImage>& image);

    std::function<void(const TemplateCategory&)> m_onSelectCategory;
    std::function<void(const TemplateItem&)> m_onSelectItem;
    std::function<void(const framemodel::FrameTemplateFamily&)> m_onToggleFavorite;
    std::function<void()> m_onClearRecents;
    std::function<bool(QKeyEvent*)> m_onUnhandledKey;
    std::function<void(QKeyEvent*)> m_onUnhandledKeyUp;
    PreviewRenderer m_previewRenderer;

    QWidget* m_chipGroup;
    std::vector<std::pair<TemplateCategory, QAbstractButton*>> m_chips;
    QPushButton* m_clearRecents;
    QLabel* m_emptyHint;
    QScrollArea* m_scroll;
    QWidget* m_row;
    QHBoxLayout* m_rowLayout;
    class EdgeFade* m_fade;
    std::vector<TemplateItem> m_items;
    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    std::vector<TemplateCell*> m_cells;

    QHash<TemplateItem, quint64> m_cellKeys;
    TemplatePreviewCache m_cache;
    TemplatePlaceholder m_placeholder;
    qint64 m_placeholderFor = 0; // the source whose stand-in imageless cells wait for
    TemplatePreviewSource m_previewSource;
    QSet<quint64> m_inFlightKeys;
    platform::CancellationToken m_renderToken;
    bool m_renderRunning = false;
    ui::KeyboardCue m_cue;
    int m_previewsRendered = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace borealith::framing
