/*
 * Finds the orientation in EXIF bytes and applies it to a decoded picture. Hexadecimal text is
 * first turned back into bytes by rawProfileOrientation(), which leaves the parsing to
 * exifOrientation(). Both fall back to 1, which uprightImage() answers with the picture unchanged,
 * so callers need no separate error path.
 */
#include "platform/imageio/ExifOrientation_p.h"

#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace borealith::platform::imageio::detail {

namespace {

// Returns -1 for anything but a digit, which lets the decoding loop skip line breaks.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

int exifOrientation(const uchar* exif, qsizetype size)
{
    // "Exif\0\0", then a TIFF header and IFD0, whose tag 0x0112 holds the orientation.
    if (size < 14 || std::memcmp(exif, "Exif\0\0", 6) != 0) return 1;
    // Offsets inside the block count from the TIFF header, not from the "Exif" prefix.
    const uchar* tiff = exif + 6;
    const qsizetype length = size - 6;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
    // Reads past the end give 0, so a damaged directory offset leads to a count of 0 and the
    // default orientation.
    const auto u16 = [&](qsizetype at) -> quint32 {
        return at < 0 || at + 2 > length ? 0
            : little                     ? qFromLittleEndian<quint16>(tiff + at)
                                         : qFromBigEndian<quint16>(tiff + at);
    };
    const auto u32 = [&](qsizetype at) -> quint32 {
        return at < 0 || at + 4 > length ? 0
            : little                     ? qFromLittleEndian<quint32>(tiff + at)
                                         : qFromBigEndian<quint32>(tiff + at);
    };
    const qsizetype ifd = u32(4);
    const quint32 count = u16(ifd);
    for (quint32 i = 0; i < count && i < 512; ++i) {
        // With the directory at 8, its count lies at 8, entry 0 at 10 and entry 1 at 22.
        const qsizetype entry = ifd + 2 + qsizetype(i) * 12;
        if (entry + 12 > length) break;
        if (u16(entry) == 0x0112) {
            // A short fills the first two of the value's four bytes in either byte order:
            // big-endian 00 06 00 00 gives 6.
            const quint32 value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

int rawProfileOrientation(const QByteArray& text)
{
    // "\nexif\n    1234\n4578696600..." : skip the type line, read the length, then the digits.
    const qsizetype typeEnd = text.indexOf('\n', text.startsWith('\n') ? 1 : 0);
    if (typeEnd < 0) return 1;
    qsizetype at = typeEnd + 1;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const qsizetype lengthEnd = text.indexOf('\n', at);
    if (lengthEnd < 0) return 1;
    bool ok = false;
    // An unreadable or negative length makes `wanted` 0, so nothing is decoded and the result is
    // 1.
    const qint64 declared = text.mid(at, lengthEnd - at).trimmed().toLongLong(&ok);
    // Only IFD0 matters, and it lies near the start: a bounded prefix is enough.
    const qsizetype wanted = qsizetype(std::min<qint64>(ok && declared > 0 ? declared : 0, 65536));
    QByteArray bytes;
    bytes.reserve(wanted);
    int high = -1;
    // Digits pair up across line breaks: '4' waits in `high`, then '5' completes 4 * 16 + 5 = 69,
    // the letter E.
    for (at = lengthEnd + 1; at < text.size() && bytes.size() < wanted; ++at) {
        const int digit = hexDigit(text[at]);
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.append(char(high * 16 + digit));
            high = -1;
        }
    }
    // The prefix is searched for, so bytes ahead of it do no harm.
    const qsizetype header = bytes.indexOf(QByteArrayView("Exif\0\0", 6));
    if (header < 0) return 1;
    return exifOrientation(reinterpret_cast<const uchar*>(bytes.constData()) + header, bytes.size() - header);
}

QImage uprightImage(const QImage& stored, int orientation)
{
    // Quarter turns are exact in Qt: its rotations by 90 degrees move pixels without resampling.
    const auto turned = [&](qreal degrees) { return stored.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    // The turn takes pixel (x, y) to (height - 1 - y, x) and the horizontal mirroring takes that
    // to (y, x). The order matters: mirroring first would give case 7.
    case 5: return turned(90).mirrored(true, false); // transposed
    case 6: return turned(90);
    case 7: return turned(90).mirrored(false, true); // transversed
    case 8: return turned(270);
    default: return stored;
    }
}

} // namespace borealith::platform::imageio::detail
