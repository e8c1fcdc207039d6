/*
 * Builds one sentence for each kind of skip whose count is above zero and joins them with line
 * breaks, so a scan that skipped nothing gives an empty string. `counted` picks the pattern first
 * and the formatter then fills in the numbers.
 */
#include "library/store/SkippedFilesMessage.h"

#include "l10n/AppL10n.h"
#include "l10n/AppL10nFormatter.h"
#include "library/store/FolderWalk.h"

#include <QStringList>

namespace borealith::library {

namespace {
const QString kUnnamedFiles =
    L10N_KEY("有 %lld 个照片文件的名称不是有效的 UTF-8 文本，未能加入图库。请重命名这些文件。");
const QString kOversizedFiles = L10N_KEY("有 %lld 个照片文件大于 %lld GB，无法读取，未能加入图库。");
const QString kTooDeepFolders = L10N_KEY("有 %lld 个目录嵌套超过 %lld 层，其中的照片未能加入图库。");
const QString kUnreadableFolders = L10N_KEY("有 %lld 个目录无法读取，其中的照片未能加入图库。请检查这些目录的权限。");
} // namespace

QString skippedFilesMessage(const FolderScanSkips& skipped, const std::function<QString(const QString&)>& localize)
{
    // The store knows no language, only its lookup: the singular is asked for by its key.
    const auto counted = [&localize](const QString& key, qint64 count) {
        // Without a lookup the key itself serves as the pattern, since keys are complete Chinese
        // sentences.
        if (!localize) return key;
        const QString variant = key + QStringLiteral("#one");
        // A lookup that hands the "#one" key back unchanged has no singular, so a count of 1 then
        // falls through to the plain key.
        if (count == 1)
            if (QString singular = localize(variant); singular != variant) return singular;
        return localize(key);
    };
    // The limits quoted to the user are the defaults of this struct.
    const FolderWalkLimits limits;
    QStringList sentences;
    if (skipped.unnamedFiles > 0)
        sentences << l10n::AppL10nFormatter::format(counted(kUnnamedFiles, skipped.unnamedFiles),
                                                    {skipped.unnamedFiles});
    // The shift by 30 turns bytes into whole units of 2^30, rounding down: 4294967296 becomes 4.
    if (skipped.oversizedFiles > 0)
        sentences << l10n::AppL10nFormatter::format(counted(kOversizedFiles, skipped.oversizedFiles),
                                                    {skipped.oversizedFiles, limits.maximumFileBytes >> 30});
    if (skipped.tooDeepFolders > 0)
        sentences << l10n::AppL10nFormatter::format(counted(kTooDeepFolders, skipped.tooDeepFolders),
                                                    {skipped.tooDeepFolders, qint64(limits.maximumDepth)});
    if (skipped.unreadableFolders > 0)
        sentences << l10n::AppL10nFormatter::format(counted(kUnreadableFolders, skipped.unreadableFolders),
                                                    {skipped.unreadableFolders});
    return sentences.join(QLatin1Char('\n'));
}

} // namespace borealith::library
