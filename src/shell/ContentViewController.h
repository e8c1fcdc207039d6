#pragma once

// The middle pane of the main window and the hub of the library window: it hosts the browser,
// the empty state and the index progress, keeps the window's command context in step with the
// library model (enabling the menus and installing their actions), carries out the routes the
// menus request, shows import errors, and (as the framing views arrive) hosts the stage.
//
// Its reactions to the models are observation tokens armed when it is made, one per concern.
// The work is split by topic: ContentViewController.cpp (layout and tokens),
// ContentBrowserHosting.cpp (browser, empty state, progress), ContentCommandState.cpp (the
// command context and zoom). Main thread only.

#include "photo/PhotoAsset.h"
#include "platform/observation/ObservationToken.h"
#include "shell/PaletteCommand.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::ui {
class ChromeButton;
}

namespace borealith::shell {

class IndexProgressView;
class LibraryEmptyState;

class ContentViewController : public QWidget {
    Q_OBJECT
public:
    explicit ContentViewController(browser::LibraryModel& model, QWidget* parent = nullptr);
    ~ContentViewController() override;

    browser::LibraryModel& model() const { return m_model; }

    // Escape outside the stage: hides the inspector, else ends selection mode; false when there
    // was nothing to do.
    bool handleEscape();
    // The commands the stage adds to the palette; empty while no stage is open.
    std::vector<PaletteCommand> stagePaletteCommands();

    // Footer actions: frame the selection, open the contact sheet, leave selection mode.
    void startBatch();
    void finishSelecting();

    // Publishes the model's state to the command context (n = photos shown) and installs the
    // menus' actions.
    void syncCommandContext(qsizetype shownPhotos);
    // Zoom of the stage when it is open, else of the browser: ×1.25 in, ×0.8 out.
    void stepZoom(double factor);

    LibraryEmptyState* emptyState() const { return m_emptyState; }
    IndexProgressView* progressView() const { return m_progress; }
    ui::ChromeButton* showSidebarButton() const { return m_showSidebarButton; }
    QWidget* browserContainer() const { return m_browserContainer; }
    const QList<QUuid>& shownPhotoIDs() const { return m_lastPhotoIDs; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildView();
    void armTokens();
    void layoutFloatingViews();

    // Tokens (ContentViewController.cpp).
    void applySidebarVisibility();
    void applyRoute();
    void applyImportError();

    // Browser hosting (ContentBrowserHosting.cpp).
    void applyCollection();
    void applySelection();
    void applyEmptyStateAndProgress();

    browser::LibraryModel& m_model;
    QWidget* m_topBand;
    QWidget* m_browserContainer;
    ui::ChromeButton* m_showSidebarButton;
    LibraryEmptyState* m_emptyState;
    IndexProgressView* m_progress;
    QLabel* m_title;

    QList<QUuid> m_lastPhotoIDs;
    std::size_t m_lastPhotosSignature = 0;
    std::optional<QString> m_lastCollectionKey;
    bool m_isShowingImportError = false;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::shell
