#pragma once

// Image files generated at test time: Qt writes the plain formats, the command-line tools of
// libvips, ImageMagick and exiftool (installed with the build dependencies) the rest, and small
// writers here produce the TIFF-based files no tool makes (a DNG, a TIFF that declares a huge size).

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace borealith::testing::fixtures {

inline bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Left half `left`, right half `right`: orientation shows in which half ends up on top.
inline QImage twoColourImage(int width, int height, QColor left = Qt::red, QColor right = Qt::blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, left);
    painter.fillRect(width / 2, 0, width - width / 2, height, right);
    return image;
}

inline bool writeQt(const QImage& image, const QString& path, const char* format = nullptr, int quality = 95)
{
    return image.save(path, format, quality);
}

// Converts any file vips can read into another format (by extension, with vips' options in []).
inline bool vipsCopy(const QString& from, const QString& to)
{
    return run(QStringLiteral("vips"), {QStringLiteral("copy"), from, to});
}

inline bool setOrientation(const QString& path, int orientation)
{
    return run(QStringLiteral("exiftool"),
               {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                QStringLiteral("-Orientation=%1").arg(orientation), path});
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// `png` with an EXIF block holding `orientation` only in the legacy "Raw profile type exif"
// text (hexadecimal after a type line and a length) that older writers used, placed before the
// image data as a tEXt chunk, or a zTXt chunk when `compressed`.
inline QByteArray pngWithLegacyExifText(const QByteArray& png, int orientation, bool compressed)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto append16 = [&](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto append32 = [&](quint32 v) { append16(quint16(v & 0xffff)), append16(quint16(v >> 16)); };
    append16(1);
    append16(0x0112), append16(3), append32(1), append32(quint32(orientation));
    append32(0);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    const QByteArray text =
        "\nexif\n" + QByteArray::number(exif.size()).rightJustified(8, ' ') + "\n" + exif.toHex() + "\n";
    QByteArray data("Raw profile type exif", 21);
    data.append('\0');
    if (compressed)
        data.append('\0').append(qCompress(text).mid(4)); // zlib stream, without Qt's length
    else
        data.append(text);
    const QByteArray type = compressed ? "zTXt" : "tEXt";
    quint32 crc = 0xffffffffu;
    for (const char byte : type + data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type + data + QByteArray(4, '\0');
    qToBigEndian(crc ^ 0xffffffffu, chunk.data() + chunk.size() - 4);
    const qsizetype idat = png.indexOf("IDAT") - 4;
    return png.left(idat) + chunk + png.mid(idat);
}

// `bytes` with one bit flipped in every 997th byte of its middle half: image data that no longer
// decodes, with the header and the directories (at either end) left intact.
inline QByteArray withFlippedBits(QByteArray bytes)
{
    for (qsizetype at = bytes.size() / 4; at < bytes.size() * 3 / 4; at += 997) bytes[at] = char(bytes[at] ^ 0x10);
    return bytes;
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A little-endian TIFF with one IFD; enough for the TIFF-based fixtures.
class TiffWriter {
public:
    enum Type : quint16 { byte = 1, ascii = 2, shortType = 3, longType = 4, rational = 5, srational = 10 };

    void add(quint16 tag, Type type, std::vector<quint32> values)
    {
        m_entries.push_back({tag, type, std::move(values), {}});
    }
    void addText(quint16 tag, const QByteArray& text)
    {
        Entry entry{tag, ascii, {}, text + '\0'};
        m_entries.push_back(entry);
    }
    // Writes the file with the strip data placed after the IFD; tag 273 (StripOffsets) is filled in.
    QByteArray write(const QByteArray& strip)
    {
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        const quint32 ifdOffset = 8;
        const quint32 ifdSize = 2 + quint32(m_entries.size()) * 12 + 4;
        quint32 extraOffset = ifdOffset + ifdSize;
        QByteArray extra;
        QByteArray ifd;
        appendLE<quint16>(ifd, quint16(m_entries.size()));
        std::vector<int> stripOffsetPositions;
        for (Entry& entry : m_entries) {
            QByteArray payload = entry.text;
            if (payload.isEmpty()) {
                for (quint32 value : entry.values) {
                    if (entry.type == byte)
                        payload.append(char(value));
                    else if (entry.type == shortType)
                        appendLE<quint16>(payload, quint16(value));
                    else
                        appendLE<quint32>(payload, value);
                }
            }
            const quint32 count = entry.type == ascii                 ? quint32(payload.size())
                : (entry.type == rational || entry.type == srational) ? quint32(entry.values.size() / 2)
                                                                      : quint32(entry.values.size());
            appendLE<quint16>(ifd, entry.tag);
            appendLE<quint16>(ifd, entry.type);
            appendLE<quint32>(ifd, count);
            if (entry.tag == 273) stripOffsetPositions.push_back(int(ifd.size()));
            if (payload.size() <= 4) {
                ifd.append(payload.leftJustified(4, '\0'));
            } else {
                appendLE<quint32>(ifd, extraOffset + quint32(extra.size()));
                extra.append(payload);
                if (extra.size() % 2) extra.append('\0');
            }
        }
        appendLE<quint32>(ifd, 0);
        const quint32 stripOffset = extraOffset + quint32(extra.size());
        for (int position : stripOffsetPositions) qToLittleEndian<quint32>(stripOffset, ifd.data() + position);
        QByteArray file("II*\0", 4);
        appendLE<quint32>(file, ifdOffset);
        return file + ifd + extra + strip;
    }

private:
    struct Entry {
        quint16 tag;
        Type type;
        std::vector<quint32> values;
        QByteArray text;
    };
    template <typename T>
    static void appendLE(QByteArray& bytes, T value)
    {
        char buffer[sizeof(T)];
        qToLittleEndian<T>(value, buffer);
        bytes.append(buffer, sizeof(T));
    }
    std::vector<Entry> m_entries;
};

// A CFA DNG of 16-bit photosites: left half bright, right half dark, with the given orientation.
inline QByteArray dngFile(int width, int height, int orientation)
{
    QByteArray strip(width * height * 2, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            qToLittleEndian<quint16>(x < width / 2 ? 50000 : 3000, strip.data() + (y * width + x) * 2);
    TiffWriter tiff;
    tiff.add(254, TiffWriter::longType, {0});
    tiff.add(256, TiffWriter::longType, {quint32(width)});
    tiff.add(257, TiffWriter::longType, {quint32(height)});
    tiff.add(258, TiffWriter::shortType, {16});
    tiff.add(259, TiffWriter::shortType, {1});
    tiff.add(262, TiffWriter::shortType, {32803});
    tiff.addText(271, "Borealith");
    tiff.addText(272, "Fixture");
    tiff.add(273, TiffWriter::longType, {0});
    tiff.add(274, TiffWriter::shortType, {quint32(orientation)});
    tiff.add(277, TiffWriter::shortType, {1});
    tiff.add(278, TiffWriter::longType, {quint32(height)});
    tiff.add(279, TiffWriter::longType, {quint32(strip.size())});
    tiff.add(284, TiffWriter::shortType, {1});
    tiff.add(33421, TiffWriter::shortType, {2, 2});
    tiff.add(33422, TiffWriter::byte, {0, 1, 1, 2});
    tiff.add(50706, TiffWriter::byte, {1, 4, 0, 0});
    tiff.addText(50708, "Borealith Fixture");
    tiff.add(50717, TiffWriter::longType, {65535});
    tiff.add(50721, TiffWriter::srational, {1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1});
    tiff.add(50728, TiffWriter::rational, {1, 1, 1, 1, 1, 1});
    return tiff.write(strip);
}

// An uncompressed RGB TIFF of horizontal bands, its IFD ahead of its strips of `rowsPerStrip`
// rows, so the file ends with the last strip's pixels.
inline QByteArray stripedTiff(quint32 width, quint32 height, quint32 rowsPerStrip = 16)
{
    const quint32 strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    const auto rowsOf = [&](quint32 strip) { return std::min(rowsPerStrip, height - strip * rowsPerStrip); };
    const quint32 entries = 10;
    const quint32 bitsAt = 8 + 2 + entries * 12 + 4;
    const quint32 offsetsAt = bitsAt + 6;
    const quint32 countsAt = offsetsAt + 4 * strips;
    QByteArray file("II*\0", 4);
    const auto u16 = [&](quint32 value) {
        char bytes[2];
        qToLittleEndian<quint16>(quint16(value), bytes);
        file.append(bytes, 2);
    };
    const auto u32 = [&](quint32 value) {
        char bytes[4];
        qToLittleEndian<quint32>(value, bytes);
        file.append(bytes, 4);
    };
    // Short values of one item sit in the entry's first two bytes; everything else is a long.
    const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        u16(tag);
        u16(type);
        u32(count);
        if (type == 3 && count == 1) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    };
    u32(8);
    u16(entries);
    entry(256, 4, 1, width);
    entry(257, 4, 1, height);
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, strips, offsetsAt);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, rowsPerStrip);
    entry(279, 4, strips, countsAt);
    entry(284, 3, 1, 1);
    u32(0);
    for (int band = 0; band < 3; ++band) u16(8);
    quint32 offset = countsAt + 4 * strips;
    for (quint32 strip = 0; strip < strips; ++strip) {
        u32(offset);
        offset += rowsOf(strip) * width * 3;
    }
    for (quint32 strip = 0; strip < strips; ++strip) u32(rowsOf(strip) * width * 3);
    for (quint32 y = 0; y < height; ++y) file.append(QByteArray(qsizetype(width) * 3, char(40 + y * 160 / height)));
    return file;
}

// An RGB TIFF whose header declares width × height pixels but holds almost no data.
inline QByteArray hugeDeclaredTiff(quint32 width, quint32 height)
{
    TiffWriter tiff;
    tiff.add(256, TiffWriter::longType, {width});
    tiff.add(257, TiffWriter::longType, {height});
    tiff.add(258, TiffWriter::shortType, {8, 8, 8});
    tiff.add(259, TiffWriter::shortType, {1});
    tiff.add(262, TiffWriter::shortType, {2});
    tiff.add(273, TiffWriter::longType, {0});
    tiff.add(277, TiffWriter::shortType, {3});
    tiff.add(278, TiffWriter::longType, {height});
    tiff.add(279, TiffWriter::longType, {64});
    tiff.add(284, TiffWriter::shortType, {1});
    return tiff.write(QByteArray(64, '\x7f'));
}

} // namespace borealith::testing::fixtures
