/*
 * Keeps the sidebar's list and the library model in step, in both directions. Changes in the
 * library or preferences run through observations into rebuildTree(), which fills the tree, resets
 * the item model and then restores the selection. A pick in the list goes the other way, through
 * applyOutlineSelection() to the library model. Both directions share m_isApplyingSelection, which
 * stops selection changes made by the code from being taken for the user's. The buttons and menus
 * only forward to the library model or to callbacks the window installs.
 */
#include "shell/sidebar/SidebarViewController.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "shell/sidebar/LibrarySwitcherButton.h"
#include "shell/sidebar/SidebarOutlineView.h"
#include "shell/sidebar/SidebarRowDelegate.h"
#include "shell/sidebar/SidebarTreeModel.h"
#include "updates/UpdateIndicator.h"
#include "updates/Updater.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace borealith::shell {

namespace {
using appcore::SidebarSelection;

constexpr std::chrono::seconds kReachabilityInterval{3};
} // namespace

SidebarViewController::SidebarViewController(browser::LibraryModel& model, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_treeModel(new SidebarTreeModel(m_tree, this))
{
    setObjectName(QStringLiteral("sidebar-pane"));
    setMinimumWidth(220);
    buildView();
    // The widgets have to exist before these observations, since their functions use them without
    // null checks. The tokens are the last member declared and so the first destroyed, which ends
    // the observations before the tree and the other members go.
    m_tokens.emplace_back([this] { applyLanguage(); });
    m_tokens.emplace_back([this] { rebuildTree(); });
    m_tokens.emplace_back([this] { syncSelectionFromModel(); });

    auto* reachability = new QTimer(this);
    reachability->setInterval(kReachabilityInterval);
    connect(reachability, &QTimer::timeout, this, [this] {
        // The timer asks about the folders only while the pane is visible; the check on activation
        // below runs even when it is hidden.
        if (isVisible()) recheckReachability();
    });
    reachability->start();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) recheckReachability();
    });
}

SidebarViewController::~SidebarViewController() = default;

// Fills in the texts that buildView() left empty. Row titles are not set here: rebuildTree() hands
// the language to the tree, which makes them.
void SidebarViewController::applyLanguage()
{
    const auto language = m_model.stores().preferences->language();
    const auto tr = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    m_hideButton->setTitle(tr(L10N_KEY("隐藏侧栏")));
    m_addButton->setTitle(tr(L10N_KEY("添加菜单")));
    m_outline->setAccessibleName(tr(L10N_KEY("侧栏")));
    m_switcher->setText(tr(L10N_KEY("我的图库")));
    m_switcher->setAccessibleName(tr(L10N_KEY("我的图库菜单")));
    m_settingsButton->setTitle(tr(L10N_KEY("设置")));
    m_sectionButton->setTitle(tr(L10N_KEY("目录菜单")));
}

void SidebarViewController::buildView()
{
    auto* toggle = m_hideButton = new ui::ChromeButton(QStringLiteral("sidebar.left"), QString(),
                                                       QStringLiteral("sidebar-visibility-toggle"), 28, 14, this);
    // The callbacks given to the child widgets hold the pane through a QPointer, so one that runs
    // after the pane is gone does nothing or yields an empty menu.
    toggle->setOnClick([self = QPointer(this)] {
        if (self) self->hideSidebar();
    });
    auto* add = m_addButton =
        new ui::ChromeButton(QStringLiteral("plus"), QString(), QStringLiteral("sidebar-add-menu"), 28, 14, this);
    add->setMenuProvider([self = QPointer(this)] { return self ? self->makeAddMenu() : std::make_unique<QMenu>(); });

    auto* topBand = new QHBoxLayout;
    topBand->setContentsMargins(0, 12, 10, 12);
    topBand->setSpacing(2);
    topBand->addStretch(1);
    topBand->addWidget(toggle);
    topBand->addWidget(add);

    // Made after the top band so that Tab and assistive technologies meet them first.
    m_outline = new SidebarOutlineView(this);
    m_outline->setObjectName(QStringLiteral("sidebar-outline"));
    m_outline->setModel(m_treeModel);
    m_outline->setItemDelegate(new SidebarRowDelegate(m_outline));
    m_outline->setMenuProvider([self = QPointer(this)](const QModelIndex& row) {
        return self ? self->contextMenu(row) : std::unique_ptr<QMenu>();
    });
    // The row under the drop is not passed on: paths dropped on a folder, a filter or empty space
    // are all imported alike.
    m_outline->setOnDropPaths([self = QPointer(this)](const QStringList& paths) {
        if (self) self->m_model.importItems(paths);
    });
    // This must follow setModel(), which gives an item view a new selection model; a connection
    // made earlier would not hear from it.
    connect(m_outline->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SidebarViewController::applyOutlineSelection);
    m_outline->setOnRowsMoved([self = QPointer(this)] {
        if (self) self->placeSectionButton();
    });

    // The folders header's menu button floats over its row rather than living in the list, where
    // neither assistive technologies nor the Tab chain would see it.
    m_sectionButton = new ui::ChromeButton(QStringLiteral("plus.circle.fill"), QString(),
                                           QStringLiteral("sidebar-directory-menu"), 22, 13, this);
    m_sectionButton->setGlyphTint(ui::Colors::faintLabel);
    m_sectionButton->setCornerStyle(ui::ChromeButton::CornerStyle::circle);
    m_sectionButton->setMenuProvider(
        [self = QPointer(this)] { return self ? self->makeDirectoryMenu() : std::make_unique<QMenu>(); });
    // It is in no layout: placeSectionButton() sets its geometry and shows it once the header row
    // is in view. Being created after the list, it is stacked above it.
    m_sectionButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(topBand);
    layout->addWidget(m_outline, 1);
    layout->addSpacing(6);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(17, 0, 12, 10);
    bottom->addWidget(makeBottomBand());
    layout->addLayout(bottom);
}

// Also sets m_switcher, m_settingsButton and m_updateButton, so it has to run before
// applyLanguage() and showUpdates().
QWidget* SidebarViewController::makeBottomBand()
{
    auto* band = new QWidget(this);
    m_switcher = new LibrarySwitcherButton(QString(), band);
    m_switcher->setObjectName(QStringLiteral("sidebar-library-switcher"));
    m_switcher->setMenuProvider(
        [self = QPointer(this)] { return self ? self->makeLibraryMenu() : std::make_unique<QMenu>(); });

    auto* settings = m_settingsButton = new ui::ChromeButton(QStringLiteral("gearshape"), QString(),
                                                             QStringLiteral("sidebar-settings"), 28, 14, band);
    settings->setOnClick([self = QPointer(this)] {
        if (self) self->openSettings();
    });
    // Hidden until the updater has something pending.
    m_updateButton = new updates::UpdateIndicator(band);
    m_updateButton->hide();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_updateButton);
    row->addStretch(1);
    row->addWidget(settings);

    auto* column = new QVBoxLayout(band);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_switcher);
    column->addLayout(row);
    return band;
}

void SidebarViewController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::Colors::sidebarBackground.resolvedFor(this));
}

// Takes a fresh snapshot of the library, rebuilds the tree from it, and brings the list up to date
// in an order that matters: reset, expand, lay out, place the button, select.
void SidebarViewController::rebuildTree()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    SidebarTreeInputs inputs;
    inputs.language = m_model.stores().preferences->language();
    inputs.counts = m_model.counts();
    // Refilled in step with the folders, one flag each, so that recheckReachability() compares
    // against what the tree shows. Two folders with the second one unplugged give {true, false}.
    m_reachability.clear();
    for (const library::PhotoDirectory& folder : store.directories()) {
        inputs.directories.push_back({folder, store.isDirectoryReachable(folder)});
        m_reachability.push_back(inputs.directories.back().isReachable);
    }
    inputs.samples = store.visibleSampleCollections();
    m_tree.rebuild(inputs);

    // While this is set, applyOutlineSelection() ignores what the list reports, so a reload cannot
    // change the library model's selection.
    m_isApplyingSelection = true;
    m_treeModel->reload(l10n::AppL10n::locale(inputs.language));
    // A reset forgets which sections were expanded, so they are opened again.
    m_outline->expandAll();
    // Item views may put off their layout; doing it now gives placeSectionButton() the row's final
    // position.
    m_outline->doItemsLayout();
    placeSectionButton();
    m_isApplyingSelection = false;
    // The reset also dropped the selected row. This stays outside the guarded block because the
    // call may clear the flag itself, which would end the guard early.
    syncSelectionFromModel();
}

void SidebarViewController::recheckReachability()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    std::vector<bool> now;
    for (const library::PhotoDirectory& folder : store.directories()) now.push_back(store.isDirectoryReachable(folder));
    // With {true, false} stored, a second folder that is back gives {true, true} and a rebuild. A
    // different number of folders counts as a change too; equal lists leave the tree and the list
    // untouched.
    if (now != m_reachability) rebuildTree();
}

void SidebarViewController::placeSectionButton()
{
    QModelIndex header;
    for (SidebarNode* root : m_tree.roots())
        if (const auto* section = root->section(); section && section->hasMenu) header = m_treeModel->indexOf(root);
    // Without a header that has a menu the rectangle stays empty, and the button is hidden below.
    const QRect row = header.isValid() ? m_outline->visualRect(header) : QRect();
    // Shown while its whole row is in view, at the row's trailing end, 15 points in, on its foot.
    if (row.isEmpty() || !m_outline->viewport()->rect().contains(row)) {
        m_sectionButton->hide();
        return;
    }
    const int side = m_sectionButton->side();
    // Row rectangles are in the viewport's coordinates, while the button is a child of the pane.
    const QPoint corner = m_outline->viewport()->mapTo(this, row.bottomRight());
    // QRect's bottom right is the last pixel inside the row, hence the + 1. With the corner at
    // (229, 129) and a side of 22, the button starts at (193, 108) and covers x 193 to 214,
    // leaving the 15 pixels from 215 to 229 free.
    m_sectionButton->setGeometry(corner.x() - 15 - side + 1, corner.y() - side + 1, side, side);
    m_sectionButton->show();
}

// Selects the row that stands for the library model's selection, or clears the list when the tree
// has no such row.
void SidebarViewController::syncSelectionFromModel()
{
    const SidebarSelection selection = m_model.selection();
    const QModelIndex target = m_treeModel->indexOf(m_tree.itemNode(selection));
    // Both are checked because a row can be current without being selected. Leaving early keeps a
    // selection that already matches from being set again.
    if (m_outline->currentIndex() == target && m_outline->selectionModel()->isSelected(target)) return;
    // There is no row to select and nothing to clear.
    if (!target.isValid() && !m_outline->selectionModel()->hasSelection()) return;
    m_isApplyingSelection = true;
    if (target.isValid())
        m_outline->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    else
        m_outline->selectionModel()->clear();
    m_isApplyingSelection = false;
}

void SidebarViewController::applyOutlineSelection()
{
    // The change came from rebuildTree() or syncSelectionFromModel(), not from the user.
    if (m_isApplyingSelection) return;
    const QModelIndexList selected = m_outline->selectionModel()->selectedIndexes();
    // An emptied list selection leaves the library model's selection as it was.
    if (selected.isEmpty()) return;
    const SidebarNode* node = SidebarTreeModel::nodeAt(selected.first());
    if (node && node->selection()) m_model.select(*node->selection());
}

// Only sets the state in the library model; the pane does not hide itself here.
void SidebarViewController::hideSidebar()
{
    m_model.setSidebarVisible(false);
}

// The observation keeps a reference to `updater`, which must therefore outlive the pane. It
// applies the phase together with the language, so the indicator is given both each time it runs.
void SidebarViewController::showUpdates(updates::Updater& updater, std::function<void()> check)
{
    m_updateButton->onClick = std::move(check);
    m_tokens.emplace_back(
        [this, &updater] { m_updateButton->apply(updater.phase(), m_model.stores().preferences->language()); });
}

void SidebarViewController::openSettings()
{
    if (m_onOpenSettings) m_onOpenSettings();
}

std::unique_ptr<QMenu> SidebarViewController::makeAddMenu()
{
    // Null until setMenus() has supplied a maker, as in the two methods below. The caller owns the
    // menu through the returned pointer; the pane is passed for use as its parent widget.
    return m_menus.add ? m_menus.add(this) : nullptr;
}

std::unique_ptr<QMenu> SidebarViewController::makeLibraryMenu()
{
    return m_menus.library ? m_menus.library(this) : nullptr;
}

std::unique_ptr<QMenu> SidebarViewController::makeDirectoryMenu()
{
    return m_menus.folders ? m_menus.folders(this) : nullptr;
}

// Gives null for empty space and for rows without a selection, such as section headers, so the
// window's maker is only ever called with a real entry.
std::unique_ptr<QMenu> SidebarViewController::contextMenu(const QModelIndex& row)
{
    const SidebarNode* node = SidebarTreeModel::nodeAt(row);
    const SidebarSelection* selection = node ? node->selection() : nullptr;
    if (!selection || !m_menus.row) return nullptr;
    return m_menus.row(*selection, this);
}

} // namespace borealith::shell
