/*
 * Gives each maintenance action its confirmation texts and its call on the library store. The
 * texts are translation keys, which the settings window translates when it builds the dialog.
 */
#include "settings/StorageMaintenance.h"

#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"

namespace borealith::settings {

MaintenanceConfirmation confirmationFor(MaintenanceAction action)
{
    // The values follow the field order title, confirmButton, message, destructive. Rebuilding
    // passes false and gets a question icon; the two clearing actions pass true and get a warning
    // icon.
    switch (action) {
    case MaintenanceAction::rebuildCurrentDirectoryIndex:
        return {L10N_KEY("重建当前目录索引？"), L10N_KEY("重建索引"),
                L10N_KEY("将重新读取当前目录的文件信息和 EXIF 元数据。"), false};
    case MaintenanceAction::clearIndexFiles:
        return {L10N_KEY("清除全部索引文件？"), L10N_KEY("清除索引"),
                L10N_KEY("照片不会被删除；再次打开目录时会自动重建索引。"), true};
    case MaintenanceAction::clearThumbnailCache:
        return {L10N_KEY("清除缩略图缓存？"), L10N_KEY("清除缓存"),
                L10N_KEY("照片不会被删除；缩略图会在浏览时按需重建。"), true};
    }
    return {};
}

QCoro::Task<void> runMaintenance(MaintenanceAction action, library::PhotoLibraryStore& library)
{
    // Each call is awaited, so the task ends only when the store's work has ended, and the store
    // must live until then.
    switch (action) {
    case MaintenanceAction::rebuildCurrentDirectoryIndex: co_await library.rebuildCurrentDirectoryIndex(); break;
    case MaintenanceAction::clearIndexFiles: co_await library.clearIndexFiles(); break;
    case MaintenanceAction::clearThumbnailCache: co_await library.clearThumbnailCache(); break;
    }
}

const QStringList& storageActionMessageKeys()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList keys{
        L10N_KEY("请先在图库中选择一个目录。"), L10N_KEY("当前目录索引已重建。"),
        L10N_KEY("无法重建当前目录索引。"),     L10N_KEY("索引文件已清除；下次打开目录时将自动重建。"),
        L10N_KEY("无法清除索引文件。"),         L10N_KEY("缩略图缓存已清除。"),
        L10N_KEY("无法清除缩略图缓存。"),       L10N_KEY("无法打开索引存储位置。"),
    };
    return keys;
}

} // namespace borealith::settings
