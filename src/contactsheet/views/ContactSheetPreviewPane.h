#pragma once

// The live preview of the contact-sheet window: a progress indicator until the first set of
// pages is ready, then the page asked for, scaled to fit, with previous and next buttons and a
// page counter when the sheet has several pages.

#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"

#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QStackedLayout;
class QToolButton;

namespace borealith::contactsheet {

class ContactSheetModel;
class ContactSheetPageView;

class ContactSheetPreviewPane : public QWidget {
public:
    ContactSheetPreviewPane(ContactSheetModel& model, l10n::AppLanguage language, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void tintChevrons();

    ContactSheetModel& m_model;
    QStackedLayout* m_stack;
    QProgressBar* m_progress;
    QWidget* m_pages;
    ContactSheetPageView* m_page;
    QWidget* m_navigation;
    QToolButton* m_previous;
    QLabel* m_counter;
    QToolButton* m_next;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::contactsheet
