#pragma once

// Turns an image file into a PhotoAsset, and an image's bytes into updated metadata. Never
// fails: what cannot be read is left empty, set to a placeholder or kept from the base.
// Callable from several threads at once.

#include "library/PhotoAsset.h"
#include "platform/imageio/ImageProperties.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::library::PhotoMetadataReader {

PhotoAsset readAsset(const QString& path);
PhotoAsset readAsset(const QUrl& fileURL);

// `orientation` (1–8), when the caller knows it, decides whether the read size is swapped.
PhotoMetadata readMetadata(const QByteArray& bytes, const PhotoMetadata& base,
                           std::optional<int> orientation = std::nullopt);

// The pure steps behind both, over already-read properties.
PhotoMetadata metadataFromProperties(const platform::ImageProperties& properties);
PhotoMetadata mergedMetadata(const platform::ImageProperties& properties, const PhotoMetadata& base,
                             std::optional<int> orientation);

// The content modification date of a file, when it can be read.
std::optional<platform::Date> modificationDate(const QString& path);

} // namespace borealith::library::PhotoMetadataReader
