/*
 * Builds the browsers' context menus as lists of items that ui::makeMenu turns into a QMenu. An
 * entry either calls one of the BrowserActions with photo ids or goes straight to the clipboard,
 * desktop and thumbnail helpers. Which entries appear depends on the photo: those that need a file
 * are left out without a file URL, and the reload entry comes first only when the tile has failed.
 */
#include "browser/PhotoMenus.h"

#include "l10n/AppL10n.h"
#include "browser/DesktopWorkspace.h"
#include "browser/PhotoClipboard.h"
#include "browser/ShootingParameters.h"
#include "browser/TileLayer.h"
#include "imaging/PhotoImageLoader.h"
#include "ui/MenuItem.h"

#include <QKeySequence>
#include <QPointer>

#include <algorithm>

namespace borealith::browser {

namespace {

using ui::MenuItem;

constexpr int kOpenWithLimit = 12;

l10n::AppLanguage language()
{
    return l10n::currentAppLanguage();
}

// The language is read on each call, so a menu built after a language change comes out in the new
// language.
QString text(const QString& key)
{
    return l10n::AppL10n::string(key, language());
}

// Runs a coroutine without awaiting it. Destroying a QCoro task does not cancel it: the coroutine
// carries on and frees its frame when it finishes. Its result goes nowhere, so this suits only
// work whose outcome the menu need not know.
void detach(QCoro::Task<void>&& task)
{
    [[maybe_unused]] QCoro::Task<void> dropped = std::move(task);
}

MenuItem* copyItem(QString title, std::vector<photo::PhotoAsset> photos)
{
    auto* item = new MenuItem(std::move(title), [photos = std::move(photos)] {
        if (!photos.empty()) detach(copyPhotosToClipboard(photos));
    });
    item->setShortcut(QKeySequence::Copy);
    return item;
}

} // namespace

std::unique_ptr<QMenu> makePhotoMenu(const photo::PhotoAsset& photo, TileLayer* tile, const BrowserActions& actions,
                                     std::function<void()> afterReload, QWidget* parent)
{
    const QUuid id = photo.id;
    std::vector<MenuItem*> items;
    if (tile && tile->failed()) {
        // The item holds a strong reference, so the tile outlives the open menu even if its
        // browser drops it meanwhile. shared_from_this() requires the tile to be owned by a
        // shared_ptr already.
        const std::shared_ptr<TileLayer> kept = tile->shared_from_this();
        items.push_back(new MenuItem(text(QStringLiteral("重新加载缩略图")), [photo, kept, afterReload] {
            reloadThumbnail(photo, kept.get());
            // Runs after the reload, so that a browser asking its tiles again finds the old
            // failure already forgotten.
            if (afterReload) afterReload();
        }));
        items.push_back(MenuItem::separator());
    }
    items.push_back(new MenuItem(text(QStringLiteral("打开")), [actions, id] { actions.openPhoto(id); }));
    items.push_back(new MenuItem(text(QStringLiteral("添加边框")), [actions, id] { actions.startFraming({id}); }));
    items.push_back(MenuItem::separator());
    items.push_back(copyItem(text(QStringLiteral("拷贝")), {photo}));
    if (photo.fileURL) {
        const QString path = photo.filePath();
        items.push_back(new MenuItem(text(QStringLiteral("拷贝文件路径")), [path] { copyTextToClipboard(path); }));
    }
    // Worked out before the item is made, because whether there is any text is passed to the item
    // as well.
    const QString parameters = shootingParametersText(photo.metadata);
    items.push_back(new MenuItem(
        text(QStringLiteral("拷贝拍摄参数")), [parameters] { copyTextToClipboard(parameters); }, false,
        !parameters.isEmpty()));
    items.push_back(MenuItem::separator());
    items.push_back(new MenuItem(photo.isFavorite ? text(QStringLiteral("取消收藏")) : text(QStringLiteral("收藏")),
                                 [actions, id] { actions.toggleFavorite(id); }));
    if (photo.fileURL) {
        items.push_back(
            new MenuItem(text(QStringLiteral("在访达中显示")), [actions, id] { actions.revealInFinder(id); }));
        if (MenuItem* openWith = makeOpenWithMenuItem(photo.filePath())) items.push_back(openWith);
    }
    items.push_back(MenuItem::separator());
    items.push_back(new MenuItem(text(QStringLiteral("选择照片")), [actions, id] { actions.beginSelection(id); }));
    return ui::makeMenu(items, parent);
}

std::unique_ptr<QMenu> makeBatchPhotoMenu(const std::vector<photo::PhotoAsset>& photos, const BrowserActions& actions,
                                          QWidget* parent)
{
    const auto count = qint64(photos.size());
    QList<QUuid> ids;
    QStringList files;
    for (const photo::PhotoAsset& photo : photos) {
        // The ids cover the whole selection but the files only the photos that have one, so the
        // counts in the titles can differ: with five photos, two of them without a file, the copy
        // entry says 5 and the Finder entry 3.
        ids.append(photo.id);
        if (photo.fileURL) files.append(photo.filePath());
    }
    // One photo that is not a favourite turns the entry into adding. With two favourites out of
    // three, this is false, the title offers to favourite 3 and setFavorite receives true for all
    // three ids; the existing favourites simply stay so.
    const bool allFavorites =
        std::all_of(photos.begin(), photos.end(), [](const photo::PhotoAsset& photo) { return photo.isFavorite; });
    const l10n::AppLanguage lang = language();

    std::vector<MenuItem*> items;
    items.push_back(copyItem(l10n::AppL10n::format(QStringLiteral("拷贝 %d 张"), lang, count), photos));
    items.push_back(new MenuItem(allFavorites ? l10n::AppL10n::format(QStringLiteral("取消收藏 %d 张"), lang, count)
                                              : l10n::AppL10n::format(QStringLiteral("收藏 %d 张"), lang, count),
                                 [actions, ids, allFavorites] { actions.setFavorite(ids, !allFavorites); }));
    if (!files.isEmpty())
        items.push_back(
            new MenuItem(l10n::AppL10n::format(QStringLiteral("在访达中显示 %d 张"), lang, qint64(files.size())),
                         [files] { revealInFileManager(files); }));
    items.push_back(MenuItem::separator());
    items.push_back(new MenuItem(l10n::AppL10n::format(QStringLiteral("批量添加边框（%d 张）"), lang, count),
                                 [actions, ids] { actions.startFraming(ids); }));
    items.push_back(new MenuItem(l10n::AppL10n::format(QStringLiteral("胶片索引（%d 张）"), lang, count),
                                 [actions, ids] { actions.openContactSheet(ids); }));
    return ui::makeMenu(items, parent);
}

MenuItem* makeOpenWithMenuItem(const QString& path)
{
    const std::vector<DesktopApplication> applications = applicationsForFile(path);
    if (applications.empty()) return nullptr;
    // Without a default application this is nullopt, which equals no id, so no entry gets the
    // default mark.
    const std::optional<QString> defaultID = defaultApplicationForFile(path);
    std::vector<MenuItem*> entries;
    for (std::size_t i = 0; i < applications.size() && int(i) < kOpenWithLimit; ++i) {
        const DesktopApplication& application = applications[i];
        const QString title = application.id == defaultID
            ? l10n::AppL10n::format(QStringLiteral("%@（默认）"), language(), application.name)
            : application.name;
        auto* entry = new MenuItem(title, [path, id = application.id] { openFileWithApplication(path, id); });
        if (!application.icon.isNull()) entry->setIcon(application.icon);
        entries.push_back(entry);
    }
    auto* item = new MenuItem(text(QStringLiteral("用其他应用打开")), {});
    // Released because the item has to carry the submenu: QAction::setMenu does not take
    // ownership. The connection below deletes the submenu once the item is destroyed; without it
    // the submenu would leak.
    QMenu* submenu = ui::makeMenu(entries).release();
    submenu->setTitle(item->text());
    item->setMenu(submenu);
    QObject::connect(item, &QObject::destroyed, submenu, &QObject::deleteLater);
    return item;
}

void reloadThumbnail(const photo::PhotoAsset& photo, TileLayer* tile)
{
    auto& broker = imaging::PhotoImageLoader::shared().thumbnailBroker();
    // The resource key includes the pixel size, so each tier has to be invalidated separately.
    for (int size : {256, 512, 1024, 1536})
        broker.invalidate(imaging::PhotoResourceKey::pixels(photo, size, imaging::PhotoResourceKind::thumbnail));
    // The tile may be null, in which case only the broker's entries are cleared.
    if (tile) tile->discardImage();
}

} // namespace borealith::browser
