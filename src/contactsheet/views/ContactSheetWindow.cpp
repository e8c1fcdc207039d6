/*
 * Runs one contact-sheet session as a dialog whose state lives in a ContactSheetModel. Button
 * clicks, Escape and the answer to a notice go to the model; its changes come back through
 * observations that refresh the bottom bar or open the notice, and its close callback ends the
 * dialog. The outer layout stays in place while rebuild() swaps the body inside it when the
 * language changes. The model and that layout must exist before the first rebuild(), and
 * observations are dropped before the widgets or the model they use.
 */
#include "contactsheet/views/ContactSheetWindow.h"

#include "l10n/AppL10n.h"
#include "l10n/CountText.h"
#include "appcore/AppPreferences.h"
#include "contactsheet/ContactSheetModel.h"
#include "contactsheet/views/ContactSheetFileDialogs.h"
#include "contactsheet/views/ContactSheetPreviewPane.h"
#include "contactsheet/views/ContactSheetSettingsForm.h"
#include "imaging/PhotoImageLoader.h"
#include "ui/controls/NoticeAlert.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace borealith::contactsheet {

namespace {

// Returned without a parent; the body takes ownership once the layout holding the line becomes
// part of the body's own.
QFrame* divider(QFrame::Shape shape)
{
    auto* line = new QFrame;
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace

// The initialisers run in the order the members are declared: the language source is stored first,
// then called for m_language and handed to the default panels, so it must stay declared ahead of
// both.
ContactSheetWindow::ContactSheetWindow(QList<QUuid> photoIDs, library::PhotoLibraryStore& library,
                                       imaging::PhotoImageLoader& images, platform::UserDefaults& defaults,
                                       std::function<l10n::AppLanguage()> language, QWidget* parent,
                                       std::unique_ptr<ContactSheetExportPanels> panels)
    : QDialog(parent),
      m_languageSource(std::move(language)),
      m_language(m_languageSource()),
      m_panels(panels ? std::move(panels) : std::make_unique<ContactSheetFileDialogs>(this, m_languageSource))
{
    setObjectName(QStringLiteral("contact-sheet-window"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(860, 620);
    resize(1080, 760);

    // The model may ask to close from inside its own export: close a turn later.
    QPointer<ContactSheetWindow> self(this);
    auto close = [self] {
        QTimer::singleShot(0, [self] {
            // Uses done() because reject() is overridden here and only asks the model to cancel.
            // With WA_DeleteOnClose set, done() also deletes the window. The pointer is null if
            // the window went before the timer fired.
            if (self) self->done(QDialog::Rejected);
        });
    };
    m_model = std::make_unique<ContactSheetModel>(std::move(photoIDs),
                                                  ContactSheetServices{library, images, defaults, m_language}, close);
    m_model->setExportPanels(m_panels.get());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rebuild();

    m_tokens.emplace_back([this] {
        if (const std::optional<QString>& notice = m_model->notice()) showNotice(*notice);
    });
    // A language change rebuilds the texts on the next turn, outside the observation.
    m_tokens.emplace_back([this] {
        const l10n::AppLanguage language = m_languageSource();
        if (language == m_language) return;
        m_language = language;
        // rebuild() reads m_language when it runs, so two quick changes both end in the latest
        // language. The queued call is dropped if the window is destroyed first.
        QMetaObject::invokeMethod(this, &ContactSheetWindow::rebuild, Qt::QueuedConnection);
    });
}

// Observations go first, so none can run against a model that is being destroyed.
ContactSheetWindow::~ContactSheetWindow()
{
    m_tokens.clear();
    m_bodyTokens.clear();
    m_model.reset();
}

void ContactSheetWindow::rebuild()
{
    // Read before the old body is deleted, which takes the focus with it. The widget that had it
    // no longer exists afterwards, so Export receives the focus instead.
    const bool hadFocus = m_body && m_body->isAncestorOf(QApplication::focusWidget());
    // refresh() writes to the label, progress bar and button inside the body, so its observation
    // must end before they are deleted.
    m_bodyTokens.clear();
    delete m_body;
    m_model->setLanguage(m_language);
    setWindowTitle(l10n::AppL10n::string(QStringLiteral("胶片索引"), m_language));
    setAccessibleName(windowTitle());

    m_body = new QWidget(this);
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* main = new QHBoxLayout;
    main->setSpacing(0);
    main->addWidget(new ContactSheetPreviewPane(*m_model, m_language), 1);
    main->addWidget(divider(QFrame::VLine));
    main->addWidget(new ContactSheetSettingsForm(*m_model, m_language));
    column->addLayout(main, 1);
    column->addWidget(divider(QFrame::HLine));
    column->addWidget(makeBottomBar());
    layout()->addWidget(m_body);
    if (hadFocus) m_export->setFocus();
    // Comes last because refresh() needs the widgets makeBottomBar() has just stored in the
    // members.
    m_bodyTokens.emplace_back([this] { refresh(); });
}

QWidget* ContactSheetWindow::makeBottomBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 14, 14, 14);
    auto* title = new QLabel(l10n::AppL10n::string(QStringLiteral("胶片索引"), m_language));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("contact-sheet-count"));
    m_count->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(title);
    row->addWidget(m_count);
    row->addStretch(1);

    m_exporting = new QProgressBar;
    // Equal limits of zero make this a busy indicator with no percentage.
    m_exporting->setRange(0, 0);
    m_exporting->setTextVisible(false);
    m_exporting->setFixedSize(64, 10);
    m_exporting->setAccessibleName(l10n::AppL10n::string(QStringLiteral("正在导出"), m_language));
    row->addWidget(m_exporting);

    auto* cancel = new QPushButton(l10n::AppL10n::string(QStringLiteral("取消"), m_language));
    cancel->setObjectName(QStringLiteral("contact-sheet-cancel"));
    cancel->setAccessibleName(cancel->text());
    // An auto-default button would act on Enter while focused; with this off, Enter goes to Export
    // even when Cancel has the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &ContactSheetWindow::reject);
    row->addWidget(cancel);

    m_export = new QPushButton(l10n::AppL10n::string(QStringLiteral("导出…"), m_language));
    m_export->setObjectName(QStringLiteral("contact-sheet-export"));
    m_export->setAccessibleName(m_export->text());
    m_export->setDefault(true);
    connect(m_export, &QPushButton::clicked, this, [this] { m_model->startExport(); });
    row->addWidget(m_export);
    return bar;
}

void ContactSheetWindow::refresh()
{
    // Widened to match the %lld in the text key.
    const qint64 count = qint64(m_model->photos().size());
    m_count->setText(QStringLiteral("  \u00B7  ") + l10n::formatCount(L10N_KEY("%lld 张"), m_language, count));
    m_exporting->setVisible(m_model->isExporting());
    m_export->setEnabled(m_model->canExport());
}

void ContactSheetWindow::showNotice(const QString& notice)
{
    // One box at a time: a notice that arrives while a box is open returns here. m_alert turns
    // null by itself when the box is destroyed, which lets a later notice open.
    if (m_alert) return;
    QPointer<ContactSheetWindow> self(this);
    m_alert = ui::openNoticeAlert(
        this, notice, !m_model->revealPaths().isEmpty(), m_language,
        [self](ui::NoticeAlertChoice choice) {
            if (!self) return;
            if (choice == ui::NoticeAlertChoice::reveal) self->m_model->revealExportedFiles();
            self->m_model->dismissNotice();
        },
        QStringLiteral("contact-sheet-notice"));
}

// Does not call QDialog::reject(), so the window stays open until the model uses its close
// callback. The title bar's close button also arrives here, through QDialog's own close handling.
void ContactSheetWindow::reject()
{
    m_model->cancel();
}

void ContactSheetWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_model->start();
}

ContactSheetWindow* openContactSheet(const QList<QUuid>& photoIDs, library::PhotoLibraryStore& library,
                                     appcore::AppPreferences& preferences, QWidget* parent)
{
    if (photoIDs.isEmpty()) return nullptr;
    // The caller does not own the window, and the returned pointer is invalid once it has closed.
    // The preferences are captured by reference and read again at each language check.
    auto* window = new ContactSheetWindow(photoIDs, library, imaging::PhotoImageLoader::shared(),
                                          preferences.defaults(), [&preferences] { return preferences.language(); },
                                          parent);
    window->show();
    return window;
}

} // namespace borealith::contactsheet
