#include "platform/imageio/ImageMetadataReaderJpeg_p.h"

#include "platform/imageio/ExifPropertyMappingBlock_p.h"

#include <cstring>
#include <vector>

namespace borealith::platform::imageio {

namespace {

// The segments before the scan data of a camera's JPEG lie within its first hundred kilobytes;
// a file whose header goes on past this is left to Exiv2.
constexpr std::size_t kLargestHeader = std::size_t(1) << 20;
constexpr std::size_t kFirstRead = std::size_t(4) << 10;

enum Marker : unsigned char {
    startOfScan = 0xda,
    endOfImage = 0xd9,
    app1 = 0xe1,
    app2 = 0xe2,
    app13 = 0xed,
    comment = 0xfe,
};

// Markers that stand alone, without a length: never part of a header before the scan.
bool standsAlone(unsigned char marker)
{
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// The start-of-frame markers as Exiv2 recognises them (every one from 0xc0 to 0xcf but the
// Huffman tables' 0xc4).
bool startsFrame(unsigned char marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4;
}

// The file's leading bytes, read on demand in growing blocks.
class LeadingBytes {
public:
    explicit LeadingBytes(const files::RegularFile& file) : m_file(file) {}

    // Whether the bytes up to `end` are there.
    bool reach(std::size_t end)
    {
        if (end <= m_bytes.size()) return true;
        if (end > kLargestHeader) return false;
        const std::size_t want = std::min(kLargestHeader, std::max({end, m_bytes.size() * 2, kFirstRead}));
        const std::size_t had = m_bytes.size();
        m_bytes.resize(want);
        const qint64 got =
            m_file.readAt(qint64(had), reinterpret_cast<char*>(m_bytes.data() + had), qint64(want - had));
        m_bytes.resize(had + std::size_t(std::max<qint64>(got, 0)));
        return end <= m_bytes.size();
    }
    unsigned char operator[](std::size_t at) const { return m_bytes[at]; }
    const unsigned char* at(std::size_t at) const { return m_bytes.data() + at; }
    uint16_t bigEndian16(std::size_t at) const { return uint16_t(m_bytes[at] << 8 | m_bytes[at + 1]); }

private:
    const files::RegularFile& m_file;
    std::vector<unsigned char> m_bytes;
};

// The next marker from `position`, which must hold its 0xff (fill bytes may repeat it).
bool nextMarker(LeadingBytes& bytes, std::size_t& position, unsigned char& marker)
{
    if (!bytes.reach(position + 1) || bytes[position] != 0xff) return false;
    do {
        ++position;
        if (!bytes.reach(position + 1)) return false;
    } while (bytes[position] == 0xff);
    marker = bytes[position++];
    return true;
}

bool hasSignature(const LeadingBytes& bytes, std::size_t payload, std::size_t length, const char* signature,
                  std::size_t signatureLength)
{
    return length >= signatureLength && std::memcmp(bytes.at(payload), signature, signatureLength) == 0;
}

} // namespace

std::optional<PlainJpeg> readPlainJpeg(const files::RegularFile& file)
{
    LeadingBytes bytes(file);
    if (!bytes.reach(2) || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;

    std::size_t position = 2;
    unsigned char marker = 0;
    if (!nextMarker(bytes, position, marker)) return std::nullopt;
    std::optional<std::pair<std::size_t, std::size_t>> exifBlock; // offset and size
    bool sawProfile = false;
    bool sawComment = false;
    PlainJpeg jpeg;
    // Exiv2 reads segments up to the scan data; the ones it would read as XMP or IPTC, and any
    // it would read differently from a well-formed file, send the file back to it.
    while (marker != startOfScan && marker != endOfImage) {
        if (standsAlone(marker) || !bytes.reach(position + 2)) return std::nullopt;
        const std::size_t length = bytes.bigEndian16(position);
        if (length < 2 || !bytes.reach(position + length)) return std::nullopt;
        const std::size_t payload = position + 2;
        const std::size_t payloadLength = length - 2;
        if (marker == app1) {
            if (exifBlock || !hasSignature(bytes, payload, payloadLength, "Exif\0\0", 6)) return std::nullopt;
            exifBlock = std::make_pair(payload + 6, payloadLength - 6);
        } else if (marker == app13) {
            return std::nullopt;
        } else if (marker == app2 && hasSignature(bytes, payload, payloadLength, "ICC_PROFILE", 11)) {
            if (sawProfile || payloadLength < 18) return std::nullopt; // one chunk with its size
            sawProfile = true;
        } else if (marker == comment) {
            if (sawComment) return std::nullopt;
            sawComment = true;
        } else if (jpeg.frame.height == 0 && startsFrame(marker)) {
            if (payloadLength < 6) return std::nullopt;
            jpeg.frame.height = bytes.bigEndian16(payload + 1);
            jpeg.frame.width = bytes.bigEndian16(payload + 3);
        }
        position += length;
        if (!nextMarker(bytes, position, marker)) return std::nullopt;
    }
    if (jpeg.frame.width <= 0 || jpeg.frame.height <= 0) return std::nullopt;
    if (exifBlock && !exifmapping::fillFromBlock(jpeg.properties, bytes.at(exifBlock->first), exifBlock->second))
        return std::nullopt;
    jpeg.properties.opened = true;
    return jpeg;
}

} // namespace borealith::platform::imageio
