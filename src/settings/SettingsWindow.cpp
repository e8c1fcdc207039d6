/*
 * Builds the settings window once and then replaces only the page inside it. Choosing another
 * page, changing the language and replacing the file manager function all end in rebuildPage,
 * which makes a new page from m_context, m_selection and m_language, so those members must be set
 * before it runs. Observations held in m_tokens carry changes of appearance, language and storage
 * message from the stores to the window. A maintenance action goes from the confirmation to the
 * library store, and the store's message comes back through an observation into the storage alert,
 * whose closing clears that message.
 */
#include "settings/SettingsWindow.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "settings/AboutSettingsPage.h"
#include "settings/ExportSettingsPage.h"
#include "settings/GeneralSettingsPage.h"
#include "settings/LibrarySettingsPage.h"
#include "settings/SettingsSidebar.h"
#include "settings/form/ToneLabel.h"
#include "ui/accessibility/AccessibleRole.h"
#include "ui/look/AppearanceBinding.h"
#include "updates/VersionStore.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace borealith::settings {

namespace {

// The ideal width equals the minimum, so the window opens as narrow as it may get, with 40 pixels
// of height to spare.
constexpr QSize kMinimumSize{720, 500};
constexpr QSize kIdealSize{720, 540};
constexpr int kDetailMargin = 26;

// A window-modal message over the settings window, in the window's look, deleted when closed.
QMessageBox* sheet(QWidget* window, const QString& name, QMessageBox::Icon icon, const QString& title)
{
    auto* box = new QMessageBox(window);
    box->setObjectName(name);
    // A widget that is a window does not take its parent's palette and font by default; this
    // attribute makes it do so.
    box->setAttribute(Qt::WA_WindowPropagation);
    box->setPalette(window->palette());
    // The box deletes itself, so the members that remember one are QPointers, which turn null at
    // that moment. Code here tests them before use.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(icon);
    box->setText(title);
    return box;
}

// Room for a sentence on one or two lines rather than a narrow column. The box lays itself out
// anew when its texts are first set, so this comes last, just before it opens.
void widen(QMessageBox* box)
{
    // The zero-height spacer goes into a new row below the others and spans every column, which
    // forces the whole grid to at least 380 pixels. If the layout is not a grid, the box keeps its
    // own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(380, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

SettingsWindow::SettingsWindow(appcore::AppPreferences& preferences, updates::VersionStore& versionStore,
                               library::PhotoLibraryStore& library, updates::Updater& updater, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_context{preferences, versionStore, library, updater},
      m_language(preferences.language())
{
    setObjectName(QStringLiteral("settings-window"));
    // A window of its own, named "设置" whichever page it shows; Escape and Ctrl+W close it.
    ui::readAs(this, QAccessible::Window);
    // A QAction answers its shortcuts only after addAction has put it on a widget. The window
    // context lets them work whichever control in the window has the keyboard.
    auto* closing = new QAction(this);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ControlModifier | Qt::Key_W)});
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    setMinimumSize(kMinimumSize);
    resize(kIdealSize);
    m_appearance = new ui::AppearanceBinding(this, ui::AppearanceBinding::Scope::window);
    setAutoFillBackground(true);

    m_sidebar = new SettingsSidebar;
    // A pick in the sidebar takes the same path as a call to select from outside, so the
    // highlighted row and the page change together.
    m_sidebar->onSelect = [this](SettingsDestination destination) { select(destination); };

    m_header = new ToneLabel(QString(), ToneLabel::Tone::primary, 22, QFont::Bold);
    m_header->setObjectName(QStringLiteral("settings-page-title"));
    m_header->setContentsMargins(24, 20, 24, 2);

    m_scroll = new QScrollArea;
    // The page takes the width of the viewport. With the horizontal scroll bar off, anything wider
    // would be cut off, so pages have to fit or wrap.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* detail = new QVBoxLayout;
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    detail->addWidget(m_header);
    detail->addWidget(m_scroll, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addLayout(detail, 1);

    m_tokens.emplace_back([this] { m_appearance->setChoice(m_context.preferences.appearance()); });
    // A language change rebuilds the texts on the next turn, outside the observation.
    m_tokens.emplace_back([this] {
        const l10n::AppLanguage language = m_context.preferences.language();
        if (language == m_language && m_page) return;
        m_language = language;
        // This window is the context of the posted call, so Qt drops it if the window is destroyed
        // first. retranslate reads the preference again, so after two quick changes the last
        // language wins.
        QMetaObject::invokeMethod(
            this, [this] { retranslate(); }, Qt::QueuedConnection);
    });
    m_tokens.emplace_back([this] { showStorageMessage(m_context.library.storageActionMessage()); });
    retranslate();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::showWindow()
{
    // A hidden window starts over on the general page. One that is already open, even minimised,
    // keeps its page.
    if (isHidden()) select(SettingsDestination::general);
    // Read before show and activateWindow, which can change the active window. When the settings
    // are already active, the window remembered earlier stays.
    if (QWidget* active = QApplication::activeWindow(); active && active != this) m_openedFrom = active;
    show();
    raise();
    activateWindow();
}

void SettingsWindow::select(SettingsDestination destination)
{
    m_sidebar->setSelection(destination);
    // Picking the current page again leaves it alone, so its scroll position and keyboard focus
    // survive.
    if (destination == m_selection && m_page) return;
    m_selection = destination;
    rebuildPage();
}

void SettingsWindow::setRevealInFileManager(std::function<void(const QList<QString>&)> reveal)
{
    m_context.revealInFileManager = std::move(reveal);
    // The current page was built with the earlier function in the context, so it is made again.
    rebuildPage();
}

void SettingsWindow::retranslate()
{
    m_language = m_context.preferences.language();
    const QString title = l10n::AppL10n::string(QStringLiteral("设置"), m_language);
    setWindowTitle(title);
    setAccessibleName(title);
    m_sidebar->retranslate(m_language, m_context.versionStore.currentVersion());
    rebuildPage();
}

void SettingsWindow::rebuildPage()
{
    const QString title = l10n::AppL10n::string(settings::title(m_selection), m_language);
    m_header->setText(title);
    m_header->setAccessibleName(title);
    m_scroll->setAccessibleName(title); // the page it scrolls, which takes the keyboard
    // The control the keyboard was on comes back in the page made anew (a language chosen there).
    QWidget* focused = QApplication::focusWidget();
    // The object name links the old control to its successor, so a control without a name loses
    // the focus on a rebuild. Focus outside the page, in the sidebar for instance, gives an empty
    // name and is left where it is. This must be read before the old page is taken out.
    const QString kept = m_page && focused && m_page->isAncestorOf(focused) ? focused->objectName() : QString();

    QWidget* page = nullptr;
    // Each destination needs a case here, because page is dereferenced right after the switch.
    switch (m_selection) {
    case SettingsDestination::general: page = new GeneralSettingsPage(m_context); break;
    case SettingsDestination::export_: page = new ExportSettingsPage(m_context); break;
    case SettingsDestination::library:
        // The page only reports the wish. The dialog belongs to the window, so it outlives a
        // rebuild of the page.
        page = new LibrarySettingsPage(m_context, [this](MaintenanceAction action) { confirmMaintenance(action); });
        break;
    case SettingsDestination::about: page = new AboutSettingsPage(m_context); break;
    }
    page->setObjectName(QStringLiteral("settings-page-") + rawValue(m_selection));
    page->setContentsMargins(kDetailMargin, 0, kDetailMargin, 0);
    // setWidget would delete the previous page at once. Taking it out first and deleting it later
    // lets a handler of one of its controls finish if that handler led here.
    if (QWidget* old = m_scroll->takeWidget()) old->deleteLater();
    m_scroll->setWidget(page);
    m_page = page;
    if (QWidget* again = kept.isEmpty() ? nullptr : page->findChild<QWidget*>(kept)) {
        again->setFocus(Qt::OtherFocusReason);
        // The new page starts at its top, so it is scrolled until the focused control shows again.
        m_scroll->ensureWidgetVisible(again);
    }
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Starts the refresh without waiting for it, so the window appears at once. Restoring a
    // minimised window also brings a show event and so a refresh.
    platform::detach(m_context.library.refreshStorageStats());
    // Opens an alert that showStorageMessage prepared while the window was hidden.
    if (m_storageAlert && !m_storageAlert->isVisible()) m_storageAlert->open();
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // Rejecting counts as cancelling: it does not emit buttonClicked, so the action is not run.
    if (m_confirmation) m_confirmation->reject();
    QWidget::closeEvent(event);
    // The keyboard goes back to the window the settings were opened from, where it was: not every
    // desktop activates another window of the app when one closes.
    if (event->isAccepted() && m_openedFrom && m_openedFrom->isVisible()) m_openedFrom->activateWindow();
}

void SettingsWindow::confirmMaintenance(MaintenanceAction action)
{
    // One confirmation at a time: a second request is dropped while a dialog exists.
    if (m_confirmation) return;
    const MaintenanceConfirmation texts = confirmationFor(action);
    auto text = [this](const QString& key) { return l10n::AppL10n::string(key, m_language); };
    QMessageBox* dialog = sheet(this, QStringLiteral("maintenance-confirmation"),
                                texts.destructive ? QMessageBox::Warning : QMessageBox::Question, text(texts.title));
    dialog->setInformativeText(text(texts.message));
    QPushButton* confirm = dialog->addButton(
        text(texts.confirmButton), texts.destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("maintenance-confirm"));
    QPushButton* cancel = dialog->addButton(text(L10N_KEY("取消")), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("maintenance-cancel"));
    // Return and Escape both cancel at first, so running the action takes a deliberate choice of
    // the other button.
    dialog->setDefaultButton(cancel);
    dialog->setEscapeButton(cancel);
    // The handler captures the store rather than the window, so the running action does not depend
    // on the window. The store has to outlive the action.
    library::PhotoLibraryStore& library = m_context.library;
    connect(dialog, &QMessageBox::buttonClicked, dialog, [confirm, action, &library](QAbstractButton* clicked) {
        // The action runs to its end even when the window closes meanwhile.
        if (clicked == confirm) runMaintenance(action, library);
    });
    m_confirmation = dialog;
    widen(dialog);
    dialog->open();
}

void SettingsWindow::showStorageMessage(const std::optional<QString>& message)
{
    // No message means the outcome was dismissed or withdrawn, so an alert still there goes too.
    if (!message) {
        if (m_storageAlert) m_storageAlert->close();
        return;
    }
    const QString text = l10n::AppL10n::string(*message, m_language);
    // A message that arrives while an alert exists reuses it, and only its text changes.
    if (!m_storageAlert) {
        QMessageBox* alert = sheet(this, QStringLiteral("storage-alert"), QMessageBox::Information,
                                   l10n::AppL10n::string(L10N_KEY("存储管理"), m_language));
        // With the reject role this button also serves as the escape button; QMessageBox ignores
        // Escape and the close box when it has none.
        QPushButton* ok = alert->addButton(l10n::AppL10n::string(L10N_KEY("好"), m_language), QMessageBox::RejectRole);
        ok->setObjectName(QStringLiteral("storage-alert-ok"));
        library::PhotoLibraryStore& library = m_context.library;
        // Whichever way the alert is dismissed, the store's message is cleared with it.
        connect(alert, &QDialog::finished, this, [&library] { library.clearStorageActionMessage(); });
        alert->setInformativeText(text);
        widen(alert);
        m_storageAlert = alert;
    }
    m_storageAlert->setInformativeText(text);
    // Shown over the window when it is open; otherwise when it is next shown.
    if (isVisible()) m_storageAlert->open();
}

} // namespace borealith::settings
