/*
 * Builds the catalogue in two passes: the manifest is parsed into credits and collections, then
 * each collection gathers the credits that carry its id, as file URLs with their total size. A
 * JSON exception anywhere in the first pass gives up the whole result for the empty catalogue, so
 * a half-read one is not returned. A photo whose path leaves the root is dropped alone, and the
 * rest is kept.
 */
#include "library/SampleCollectionCatalog.h"

#include "l10n/AppL10n.h"
#include "library/RelativePath.h"
#include "platform/files/FileIO.h"
#include "platform/files/ResourceLocator.h"
#include "platform/json/Json.h"

#include <QDir>
#include <QFileInfo>

namespace borealith::library {

namespace json = platform::json;

namespace {

// 16 × 2^20 bytes, that is 16 MiB.
constexpr qint64 kMaxManifestBytes = 16 << 20;

QString text(const json::Json& object, const char* key)
{
    return json::getRequired<QString>(object, key);
}

SamplePhotoCredit creditFrom(const json::Json& photo)
{
    SamplePhotoCredit credit;
    credit.file = text(photo, "file");
    credit.collection = text(photo, "collection");
    credit.title = text(photo, "title");
    credit.author = text(photo, "author");
    credit.license = text(photo, "license");
    credit.make = text(photo, "make");
    credit.model = text(photo, "model");
    credit.lens = json::getOptional<QString>(photo, "lens");
    credit.sourceURL = text(photo, "source_url");
    return credit;
}

SampleCollection collectionFrom(const json::Json& object)
{
    SampleCollection collection;
    collection.id = text(object, "id");
    collection.title = text(object, "title");
    collection.symbol = text(object, "symbol");
    // Missing or null "titles" leave the map empty; any other value that is not an object throws a
    // JSON type error, which load catches like the parser's own.
    if (auto titles = object.find("titles"); titles != object.end() && !titles->is_null()) {
        if (!titles->is_object()) throw json::Json::type_error::create(302, "titles must be an object", &*titles);
        for (auto it = titles->begin(); it != titles->end(); ++it)
            collection.titles.insert(QString::fromStdString(it.key()), it.value().get<QString>());
    }
    return collection;
}

// "é" may be stored as one code point or as "e" plus a combining accent. Both sides are brought to
// form C, so the two spellings match.
bool sameText(const QString& a, const QString& b)
{
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

QString SampleCollection::localizedTitle(l10n::AppLanguage language) const
{
    if (auto it = titles.constFind(l10n::rawValueOf(language)); it != titles.constEnd()) return *it;
    if (auto it = titles.constFind(QStringLiteral("en")); it != titles.constEnd()) return *it;
    return l10n::AppL10n::string(title, language);
}

SampleCollectionCatalog SampleCollectionCatalog::load(const QString& resourcesRoot)
{
    if (resourcesRoot.isEmpty()) return empty();
    const QString root = QDir::cleanPath(resourcesRoot + QStringLiteral("/SampleCollections"));
    const auto bytes = platform::files::readFile(root + QStringLiteral("/manifest.json"), kMaxManifestBytes);
    if (!bytes) return empty();

    SampleCollectionCatalog catalog;
    try {
        const json::Json manifest = json::parse(*bytes);
        json::getRequired<qint64>(manifest, "version");
        for (const json::Json& photo : manifest.at("photos")) {
            SamplePhotoCredit credit = creditFrom(photo);
            // A photo outside the collections folder is no sample: refuse it.
            if (staysInsideRoot(credit.file)) catalog.credits.push_back(std::move(credit));
        }
        for (const json::Json& object : manifest.at("collections"))
            catalog.collections.push_back(collectionFrom(object));
    } catch (const json::Json::exception&) {
        return empty();
    }

    // Needs both lists complete, since a credit refers to its collection only by id. A credit that
    // names no listed collection stays in `credits` but adds no URL or bytes.
    for (SampleCollection& collection : catalog.collections) {
        for (const SamplePhotoCredit& credit : catalog.credits) {
            if (!sameText(credit.collection, collection.id)) continue;
            const QString path = root + QLatin1Char('/') + credit.file;
            collection.photoURLs.push_back(QUrl::fromLocalFile(path));
            const QFileInfo info(path);
            // A missing file keeps its URL in the list but adds nothing to the size.
            if (info.isFile()) collection.byteCount += info.size();
        }
    }
    // Set last, so a present root path marks a manifest that was read to its end.
    catalog.rootPath = root;
    return catalog;
}

SampleCollectionCatalog SampleCollectionCatalog::loadBundled()
{
    return load(platform::ResourceLocator::resourcesRoot());
}

const SampleCollectionCatalog& SampleCollectionCatalog::empty()
{
    // Built on the first call, and only once even if several threads arrive together. It lives
    // until the program ends, so the returned reference stays valid.
    static const SampleCollectionCatalog none;
    return none;
}

// Gives a copy, so the result does not depend on the catalogue's lifetime; the first match wins if
// ids repeat.
std::optional<SampleCollection> SampleCollectionCatalog::collection(const QString& id) const
{
    for (const SampleCollection& candidate : collections)
        if (candidate.id == id) return candidate;
    return std::nullopt;
}

} // namespace borealith::library
