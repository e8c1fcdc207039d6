#pragma once

// Turns an image file into a PhotoAsset, and an image's bytes into updated metadata. Never
// fails: what cannot be read is left empty, set to a placeholder or kept from the base.
// Callable from several threads at once.

#include "photo/PhotoAsset.h"
#include "platform/imageio/ImageProperties.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::library::PhotoMetadataReader {

photo::PhotoAsset readAsset(const QString& path);
photo::PhotoAsset readAsset(const QUrl& fileURL);

// `orientation` (1–8), when the caller knows it, decides whether the read size is swapped.
photo::PhotoMetadata readMetadata(const QByteArray& bytes, const photo::PhotoMetadata& base,
                                  std::optional<int> orientation = std::nullopt);

// The pure steps behind both, over already-read properties.
photo::PhotoMetadata metadataFromProperties(const platform::ImageProperties& properties);
photo::PhotoMetadata mergedMetadata(const platform::ImageProperties& properties, const photo::PhotoMetadata& base,
                                    std::optional<int> orientation);

} // namespace borealith::library::PhotoMetadataReader
