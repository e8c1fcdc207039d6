/*
 * Works in three steps that share no state: candidate() sorts raw paths into folders and files,
 * plan() merges them and walks each root folder through photoFiles(), and distinctFiles() flattens
 * a plan into one list. Paths are made canonical again at each step, because equality of places is
 * plain string equality and callers may pass candidates they built themselves. Items that cannot
 * be used drop out silently, so an empty result is normal.
 */
#include "library/ImportPlanner.h"

#include "photo/PhotoFormat.h"
#include "library/store/CanonicalPath.h"
#include "library/store/FolderWalk.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace borealith::library::ImportPlanner {

namespace {

// Decomposing first splits an accented letter into base and mark, so the mark can be dropped: "É"
// becomes "E" plus U+0301, then "E", then "e". The result is a sort key only, never a path to
// open.
QString folded(const QString& path)
{
    const QString decomposed = path.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) result.append(c);
    return result.toCaseFolded().normalized(QString::NormalizationForm_C);
}

bool hasSupportedExtension(const QString& path)
{
    return photo::PhotoFormats::isSupportedFileName(QFileInfo(path).fileName());
}

bool liesInsideAny(const QString& path, const std::vector<QString>& folders)
{
    return std::any_of(folders.begin(), folders.end(),
                       [&](const QString& folder) { return pathLiesInside(path, folder); });
}

} // namespace

void sortByFoldedPath(std::vector<QString>& paths)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(paths.size());
    // The key is finished before the pair's constructor moves the path out, so folding still reads
    // the full text.
    for (QString& path : paths) keyed.emplace_back(folded(path), std::move(path));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        // Names that fold alike need a fixed order: "é.jpg" and "e.jpg" share the key "e.jpg", and
        // the plain form puts "e.jpg" first.
        return a.second < b.second;
    });
    paths.clear();
    for (auto& [key, path] : keyed) paths.push_back(std::move(path));
}

// The final "/" is looked for in the path as given, not in the canonical one. A link whose target
// is missing gives no candidate, unless a folder was found first.
std::optional<Candidate> candidate(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    const QString canonical = canonicalPath(path);
    const QFileInfo info(canonical);
    if (info.isDir()) return Candidate{canonical, CandidateKind::directory};
    // Nothing there: a path written as a folder is taken at its word.
    if (!info.exists() && !info.isSymLink() && path.endsWith(QLatin1Char('/')))
        return Candidate{canonical, CandidateKind::directory};
    if (info.exists()) return Candidate{canonical, CandidateKind::file};
    return std::nullopt;
}

std::vector<Candidate> candidates(const std::vector<QString>& paths)
{
    std::vector<Candidate> found;
    for (const QString& path : paths)
        if (auto c = candidate(path)) found.push_back(*c);
    return found;
}

std::vector<QString> photoFiles(const QString& folder, const platform::CancellationToken& token)
{
    const QString root = canonicalPath(folder);
    // A missing folder, or a path that names a file, gives an empty list rather than an error.
    if (!QFileInfo(root).isDir()) return {};
    // The scan's own walk: hidden entries skipped, links never followed (a link to a photo of the
    // folder is that photo, listed once), the depth bounded. Every size is listed: the scan that
    // follows tells the user which files are too large.
    FolderWalkLimits limits;
    limits.maximumFileBytes = std::numeric_limits<qint64>::max();
    const auto& supported = photo::PhotoFormats::supportedExtensions();
    FolderWalkResult walk = walkFolder(
        root, [&](const QString& extension) { return supported.contains(extension); },
        [&] { return token.isCancelled(); }, limits);
    std::vector<QString> collected;
    collected.reserve(walk.files.size());
    // The walk's paths are relative to the root. For "/" no second slash is added, so a file reads
    // "/a.jpg" and not "//a.jpg".
    const QString prefix = root == QLatin1String("/") ? root : root + QLatin1Char('/');
    for (const FolderWalkEntry& entry : walk.files) collected.push_back(prefix + entry.relativePath);
    sortByFoldedPath(collected);
    return collected;
}

Plan plan(const std::vector<Candidate>& chosen, const platform::CancellationToken& token)
{
    // 1. One candidate per place: the first wins, except that a folder beats a file.
    std::vector<QString> order;
    QHash<QString, Candidate> byPath;
    for (const Candidate& c : chosen) {
        const Candidate rebuilt{canonicalPath(c.path), c.kind};
        // Only files are tested by extension, so a folder named "trip.old" stays. Unsupported
        // files leave before they can claim a place.
        if (rebuilt.kind == CandidateKind::file && !hasSupportedExtension(rebuilt.path)) continue;
        // A path enters the order once, at its first sighting; when a folder replaces a file, only
        // the stored kind changes.
        auto it = byPath.find(rebuilt.path);
        if (it == byPath.end()) {
            byPath.insert(rebuilt.path, rebuilt);
            order.push_back(rebuilt.path);
        } else if (it->kind == CandidateKind::file && rebuilt.kind == CandidateKind::directory) {
            *it = rebuilt;
        }
    }

    // 2–3. Folders in folded order; a folder inside another chosen folder is no root.
    std::vector<QString> folders;
    std::vector<QString> files;
    for (const QString& path : order)
        (byPath.value(path).kind == CandidateKind::directory ? folders : files).push_back(path);
    sortByFoldedPath(folders);
    // With /a, /a/b and /c chosen, the roots are /a and /c, since walking /a reaches /a/b. Each
    // folder is also compared with itself, so this relies on pathLiesInside being false for equal
    // paths.
    std::vector<QString> roots;
    for (const QString& folder : folders)
        if (!liesInsideAny(folder, folders)) roots.push_back(folder);

    // 4–5. Each root's photos; files covered by a root are not loose.
    Plan result;
    // After cancellation each root still gets its entry, so the plan's folders stay complete even
    // where their file lists are not.
    for (const QString& root : roots) result.directories.push_back({root, photoFiles(root, token)});
    for (const QString& file : files)
        if (!liesInsideAny(file, roots)) result.looseFiles.push_back(file);
    sortByFoldedPath(result.looseFiles);
    return result;
}

std::vector<QString> distinctFiles(const std::vector<PlannedDirectory>& directories,
                                   const std::vector<QString>& looseFiles)
{
    std::vector<QString> distinct;
    QSet<QString> seen;
    // The first sighting fixes the position, so a loose file already listed by a folder adds
    // nothing.
    auto add = [&](const QString& path) {
        const QString canonical = canonicalPath(path);
        if (seen.contains(canonical)) return;
        seen.insert(canonical);
        distinct.push_back(canonical);
    };
    for (const PlannedDirectory& directory : directories)
        for (const QString& path : directory.photoFiles) add(path);
    for (const QString& path : looseFiles) add(path);
    return distinct;
}

} // namespace borealith::library::ImportPlanner
