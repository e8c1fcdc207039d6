#include "platform/imageio/ExifPropertyMappingBlock_p.h"

#include "platform/imageio/ExifPropertyMappingShapes_p.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace borealith::platform::exifmapping {

namespace {

// TIFF field types, numbered as the format numbers them.
enum FieldType : uint16_t {
    byteType = 1,
    asciiType = 2,
    shortType = 3,
    longType = 4,
    rationalType = 5,
    signedByteType = 6,
    undefinedType = 7,
    signedShortType = 8,
    signedLongType = 9,
    signedRationalType = 10,
    floatType = 11,
    doubleType = 12,
    ifdType = 13,
};

int fieldSize(uint16_t type)
{
    switch (type) {
    case byteType:
    case asciiType:
    case signedByteType:
    case undefinedType: return 1;
    case shortType:
    case signedShortType: return 2;
    case longType:
    case signedLongType:
    case floatType:
    case ifdType: return 4;
    case rationalType:
    case signedRationalType:
    case doubleType: return 8;
    default: return 0;
    }
}

// Exiv2 reads no directory with more entries than this, and no entry with this many values.
constexpr uint16_t kMostEntries = 256;
constexpr uint32_t kTooManyValues = 0x10000000;

struct Field {
    uint16_t type = 0;
    uint32_t count = 0;
    const unsigned char* data = nullptr; // count values of the type's size, inside the block
    uint32_t dataOffset = 0; // where a value longer than four bytes lies in the block
};

class Block {
public:
    Block(const unsigned char* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    // The byte order and the first directory's offset, as a TIFF header gives them.
    bool readHeader(uint32_t& firstDirectory)
    {
        if (m_size < 8) return false;
        if (m_bytes[0] == 'I' && m_bytes[1] == 'I')
            m_littleEndian = true;
        else if (m_bytes[0] == 'M' && m_bytes[1] == 'M')
            m_littleEndian = false;
        else
            return false;
        if (u16(m_bytes + 2) != 42) return false;
        firstDirectory = u32(m_bytes + 4);
        return firstDirectory < m_size;
    }

    uint16_t u16(const unsigned char* p) const
    {
        return m_littleEndian ? uint16_t(p[0] | p[1] << 8) : uint16_t(p[0] << 8 | p[1]);
    }
    uint32_t u32(const unsigned char* p) const
    {
        return m_littleEndian ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
                              : uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    }

    // The fields of the directory at `offset` whose tags `wanted` lists, in the same order; false
    // when the directory or one of those fields is not whole inside the block, or a tag repeats.
    template <std::size_t N>
    bool readDirectory(uint32_t offset, const std::array<uint16_t, N>& wanted, std::array<Field, N>& fields) const
    {
        if (offset >= m_size || m_size - offset < 2) return false;
        const unsigned char* start = m_bytes + offset;
        const uint16_t entries = u16(start);
        if (entries > kMostEntries || (m_size - offset - 2) / 12 < entries) return false;
        for (uint16_t e = 0; e < entries; ++e) {
            const unsigned char* entry = start + 2 + 12 * std::size_t(e);
            const uint16_t tag = u16(entry);
            for (std::size_t w = 0; w < N; ++w) {
                if (wanted[w] != tag) continue;
                if (fields[w].data || !readField(entry, fields[w])) return false;
            }
        }
        return true;
    }

    bool littleEndian() const { return m_littleEndian; }

private:
    bool readField(const unsigned char* entry, Field& field) const
    {
        field.type = u16(entry + 2);
        field.count = u32(entry + 4);
        const int size = fieldSize(field.type);
        if (size == 0 || field.count >= kTooManyValues) return false;
        const uint64_t bytes = uint64_t(size) * field.count;
        if (bytes <= 4) {
            field.data = entry + 8;
            return true;
        }
        const uint32_t offset = u32(entry + 8);
        if (offset >= m_size || int32_t(offset) <= 0 || bytes > m_size - offset) return false;
        field.data = m_bytes + offset;
        field.dataOffset = offset;
        return true;
    }

    const unsigned char* m_bytes;
    std::size_t m_size;
    bool m_littleEndian = true;
};

// Values as Exiv2 hands them to fill(): a byte is unsigned whatever its declared sign, a zero
// denominator or a non-finite number is missing, and a text ends before its trailing zeros.
class Values {
public:
    explicit Values(const Block& block) : m_block(block) {}

    PropertyValue numberAt(const Field& field, uint32_t i) const
    {
        if (i >= field.count) return {};
        const unsigned char* p = field.data + std::size_t(i) * std::size_t(fieldSize(field.type));
        switch (field.type) {
        case byteType:
        case signedByteType: return double(p[0]);
        case shortType: return double(m_block.u16(p));
        case signedShortType: return double(int16_t(m_block.u16(p)));
        case longType: return double(m_block.u32(p));
        case signedLongType: return double(int32_t(m_block.u32(p)));
        case rationalType: return ratio(double(m_block.u32(p)), double(m_block.u32(p + 4)));
        case signedRationalType: return ratio(double(int32_t(m_block.u32(p))), double(int32_t(m_block.u32(p + 4))));
        case floatType: {
            const uint32_t bits = m_block.u32(p);
            float value;
            std::memcpy(&value, &bits, sizeof value);
            return finite(double(value));
        }
        case doubleType: {
            const uint64_t first = m_block.u32(p);
            const uint64_t second = m_block.u32(p + 4);
            const uint64_t bits = m_block.littleEndian() ? second << 32 | first : first << 32 | second;
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return finite(value);
        }
        default: return {};
        }
    }

    // False for a text holding a zero before its end, which versions of Exiv2 cut differently.
    static bool isReadableText(const Field& field)
    {
        if (field.type != asciiType) return true;
        std::size_t length = field.count;
        while (length > 0 && field.data[length - 1] == 0) --length;
        return field.count > 0 && std::memchr(field.data, 0, length) == nullptr;
    }

    PropertyValue scalar(const Field& field) const
    {
        if (!field.data) return {};
        if (field.type == asciiType) return text(field);
        if (field.count < 1) return {};
        return numberAt(field, 0);
    }

    PropertyValue numbers(const Field& field) const
    {
        if (!field.data) return {};
        if (field.type == asciiType) return text(field);
        return numberList(long(field.count), [&](long i) { return numberAt(field, uint32_t(i)); });
    }

    PropertyValue coordinate(const Field& field) const
    {
        if (!field.data || field.type == asciiType) return {};
        return degrees(long(field.count), [&](long i) { return numberAt(field, uint32_t(i)); });
    }

private:
    static PropertyValue text(const Field& field)
    {
        std::size_t length = field.count;
        while (length > 0 && field.data[length - 1] == 0) --length;
        return QString::fromStdString(std::string(reinterpret_cast<const char*>(field.data), length));
    }

    const Block& m_block;
};

// The tags read, by directory.
namespace ifd0 {
enum { make, model, orientation, exifPointer, gpsPointer, subDirectories, dngVersion };
constexpr std::array<uint16_t, 7> tags = {0x010f, 0x0110, 0x0112, 0x8769, 0x8825, 0x014a, 0xc612};
} // namespace ifd0
namespace exif {
enum { lensModel, iso, fNumber, focalLength, exposureTime, dateTimeOriginal, makerNote, interopPointer };
constexpr std::array<uint16_t, 8> tags = {0xa434, 0x8827, 0x829d, 0x920a, 0x829a, 0x9003, 0x927c, 0xa005};
} // namespace exif
namespace gps {
enum { latitudeRef, latitude, longitudeRef, longitude };
constexpr std::array<uint16_t, 4> tags = {0x0001, 0x0002, 0x0003, 0x0004};
} // namespace gps

// The offset a directory pointer gives, when it is one plain pointer (Exiv2 files further
// pointers of the same entry under other groups).
bool pointerOffset(const Block& block, const Field& field, uint32_t& offset)
{
    if ((field.type != longType && field.type != ifdType) || field.count != 1) return false;
    offset = block.u32(field.data);
    return true;
}

bool allTextsReadable(const Field* fields, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (fields[i].data && !Values::isReadableText(fields[i])) return false;
    return true;
}

} // namespace

bool fillFromBlock(ImageProperties& properties, const unsigned char* bytes, std::size_t size)
{
    Block block(bytes, size);
    uint32_t first = 0;
    if (!block.readHeader(first)) return false;

    std::array<Field, ifd0::tags.size()> image{};
    if (!block.readDirectory(first, ifd0::tags, image)) return false;
    // A DNG's marker sends the file down the camera RAW path; further directories are read by
    // Exiv2 ahead of the Exif one.
    if (image[ifd0::dngVersion].data || image[ifd0::subDirectories].data) return false;

    std::array<Field, exif::tags.size()> photo{};
    std::array<Field, gps::tags.size()> place{};
    uint32_t exifOffset = 0;
    uint32_t gpsOffset = 0;
    const bool hasExif = image[ifd0::exifPointer].data != nullptr;
    const bool hasGps = image[ifd0::gpsPointer].data != nullptr;
    if (hasExif) {
        if (!pointerOffset(block, image[ifd0::exifPointer], exifOffset) || exifOffset == first) return false;
        if (!block.readDirectory(exifOffset, exif::tags, photo)) return false;
    }
    if (hasGps) {
        if (!pointerOffset(block, image[ifd0::gpsPointer], gpsOffset) || gpsOffset == first) return false;
        if (hasExif && gpsOffset == exifOffset) return false;
        // Exiv2 reads a directory once: one the maker note or the interoperability pointer
        // reached first would hide the GPS one.
        const Field& makerNote = photo[exif::makerNote];
        if (makerNote.data && makerNote.dataOffset != 0 && gpsOffset >= makerNote.dataOffset &&
            gpsOffset - makerNote.dataOffset < makerNote.count)
            return false;
        uint32_t interopOffset = 0;
        if (photo[exif::interopPointer].data && pointerOffset(block, photo[exif::interopPointer], interopOffset) &&
            interopOffset == gpsOffset)
            return false;
        if (!block.readDirectory(gpsOffset, gps::tags, place)) return false;
    }
    if (!allTextsReadable(image.data(), image.size()) || !allTextsReadable(photo.data(), photo.size()) ||
        !allTextsReadable(place.data(), place.size()))
        return false;

    const Values values(block);
    properties.tiff.make = values.scalar(image[ifd0::make]);
    properties.tiff.model = values.scalar(image[ifd0::model]);
    properties.tiff.orientation = values.scalar(image[ifd0::orientation]);

    properties.exif.lensModel = values.scalar(photo[exif::lensModel]);
    properties.exif.isoSpeedRatings = values.numbers(photo[exif::iso]);
    properties.exif.fNumber = values.scalar(photo[exif::fNumber]);
    properties.exif.focalLength = values.scalar(photo[exif::focalLength]);
    properties.exif.exposureTime = values.scalar(photo[exif::exposureTime]);
    properties.exif.dateTimeOriginal = values.scalar(photo[exif::dateTimeOriginal]);

    properties.gps.latitude = values.coordinate(place[gps::latitude]);
    properties.gps.longitude = values.coordinate(place[gps::longitude]);
    properties.gps.latitudeRef = values.scalar(place[gps::latitudeRef]);
    properties.gps.longitudeRef = values.scalar(place[gps::longitudeRef]);
    return true;
}

} // namespace borealith::platform::exifmapping
