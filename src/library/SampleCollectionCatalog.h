#pragma once

// The sample collections shipped in resources/SampleCollections: which collections exist,
// their photos, their size on disk and the credit of every photo, read once from
// "manifest.json". Any failure gives the empty catalogue; nothing is reported.

#include "l10n/AppLanguage.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace borealith::library {

struct SamplePhotoCredit {
    QString file; // relative to the SampleCollections folder
    QString collection;
    QString title;
    QString author;
    QString license;
    QString sourceURL;
    QString make;
    QString model;
    std::optional<QString> lens;

    friend bool operator==(const SamplePhotoCredit&, const SamplePhotoCredit&) = default;
};

struct SampleCollection {
    QString id;
    QString title; // Simplified Chinese; also the translation key
    QMap<QString, QString> titles; // language identifier → title
    QString symbol;
    std::vector<QUrl> photoURLs; // manifest order; existence not checked
    qint64 byteCount = 0;

    // The title in `language`, else the English one, else `title` translated.
    QString localizedTitle(l10n::AppLanguage language) const;

    friend bool operator==(const SampleCollection&, const SampleCollection&) = default;
};

struct SampleCollectionCatalog {
    std::vector<SampleCollection> collections;
    std::vector<SamplePhotoCredit> credits;
    std::optional<QString> rootPath; // the SampleCollections folder; absent when empty

    // Reads `<resourcesRoot>/SampleCollections/manifest.json`.
    static SampleCollectionCatalog load(const QString& resourcesRoot);
    // The catalogue of the app's own resources.
    static SampleCollectionCatalog loadBundled();
    static const SampleCollectionCatalog& empty();

    std::optional<SampleCollection> collection(const QString& id) const;

    friend bool operator==(const SampleCollectionCatalog&, const SampleCollectionCatalog&) = default;
};

} // namespace borealith::library
