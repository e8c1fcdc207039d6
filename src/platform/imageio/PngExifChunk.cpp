/*
 * Rebuilds a PNG chunk by chunk, leaving out those that carry EXIF and putting a new eXIf chunk
 * before the first IDAT. Kept chunks are copied byte for byte with their own CRC; only the new one
 * has its CRC computed. Each early return hands back the input, so no half-built copy gets out.
 */
#include "platform/imageio/PngExifChunk_p.h"

#include <QtEndian>

namespace borealith::platform::imageio::detail {

namespace {

constexpr qsizetype kSignatureLength = 8;

// The CRC-32 of PNG chunks (ISO 3309), over the chunk type and data.
quint32 chunkCrc(const QByteArray& typeAndData)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : typeAndData) {
        crc ^= quint8(byte);
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial goes
        // in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray typeAndData = type + data;
    out += typeAndData;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian(chunkCrc(typeAndData), crc.data());
    return out + crc;
}

bool carriesExif(const QByteArray& type, const QByteArray& data)
{
    if (type == "eXIf") return true;
    const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
    return text && data.startsWith(QByteArrayLiteral("Raw profile type exif\0"));
}

} // namespace

QByteArray withExifChunk(const QByteArray& png, const QByteArray& tiffExif)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", kSignatureLength);
    if (!png.startsWith(signature)) return png;
    QByteArray out = signature;
    bool placed = tiffExif.isEmpty();
    for (qsizetype at = kSignatureLength; at < png.size();) {
        if (at + 12 > png.size()) return png;
        // Held in 64 bits, so a length near 4 GiB cannot wrap the bounds check below.
        const qint64 length = qFromBigEndian<quint32>(png.constData() + at);
        if (at + 12 + length > png.size()) return png;
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, qsizetype(length));
        if (type == "IDAT" && !placed) {
            out += chunk(QByteArrayLiteral("eXIf"), tiffExif);
            placed = true;
        }
        if (!carriesExif(type, data)) out += png.mid(at, qsizetype(12 + length));
        at += 12 + qsizetype(length);
    }
    // Still unplaced means no IDAT was met: the input goes back, its old EXIF included.
    return placed ? out : png;
}

} // namespace borealith::platform::imageio::detail
