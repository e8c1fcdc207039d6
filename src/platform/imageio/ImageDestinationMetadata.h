#pragma once

// The metadata an exported image carries: read once from the photo's source file, edited by the
// export's policy and stamped with the export's own values, then written by ImageDestination in
// whatever way each file format needs.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace borealith::platform::imageio {

// The EXIF and IPTC of a source photo as read (its XMP is never carried into an export). An
// immutable, cheaply copied snapshot; reading never modifies the source.
class SourceMetadataSnapshot {
public:
    // None when the file cannot be opened or holds no EXIF and no IPTC.
    static std::optional<SourceMetadataSnapshot> readFile(const QString& path);
    static std::optional<SourceMetadataSnapshot> readData(const QByteArray& bytes);

    struct Data;
    const Data& data() const { return *m_data; }

private:
    explicit SourceMetadataSnapshot(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    std::shared_ptr<const Data> m_data;
};

// The export's own values. Every optional is written only when present; numbers that are not
// finite and positive (or an ISO outside its 16-bit field) are left as the source had them.
struct MetadataStamp {
    QSize pixelSize; // the encoded image's size
    std::optional<QString> make; // the user's maker override
    std::optional<QString> model; // the user's camera model override
    QString software;
    std::optional<QString> lensModel;
    std::optional<qint64> isoSpeed;
    std::optional<double> fNumber;
    std::optional<double> focalLength;
    std::optional<double> exposureTime; // seconds
    std::optional<QString> dateTimeOriginal; // "yyyy:MM:dd HH:mm:ss"
};

// What the export writes: the source's EXIF and IPTC (without the location when asked), made
// upright (orientation 1) and sized to the output, with the stamp applied over it.
class DestinationMetadata {
public:
    static DestinationMetadata build(const std::optional<SourceMetadataSnapshot>& source, bool removeLocation,
                                     const MetadataStamp& stamp);

    struct Data;
    const Data& data() const { return *m_data; }

private:
    explicit DestinationMetadata(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    std::shared_ptr<const Data> m_data;
};

} // namespace borealith::platform::imageio
