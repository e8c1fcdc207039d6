/*
 * Writes small test photos and puts metadata into them. JPEG, PNG and TIFF are saved by libvips
 * from a gradient, DNG is assembled byte by byte, and Exiv2 then edits the finished file. HEIC
 * takes another path: libheif encodes the pixels, and the Exif and XMP blocks are attached to the
 * encoded image before the file is written. Both paths sort the stamped keys through the same
 * helper, and exceptions thrown by the libraries on the way to a file are reported on stderr and
 * become false.
 */
#include "support/PhotoFixtures.h"

#include "platform/imageio/VipsRuntime.h"

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>
#include <vips/vips8>

#include <QFile>

#include <cctype>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

namespace borealith::testing {

namespace {

// The type a stamped value asks for, and the value's text without the type.
std::optional<std::pair<Exiv2::TypeId, std::string>> typedText(const std::string& text)
{
    const size_t colon = text.find(':');
    // A colon in front leaves no name, and the check also keeps front() below from reading an
    // empty string.
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const std::string name = text.substr(0, colon);
    if (name == "ascii") return std::make_pair(Exiv2::asciiString, text.substr(colon + 1));
    // Type names start with a capital, so a date such as "2024:05:01 10:00:00", whose prefix is
    // "2024", stays plain text. The cast is there because isupper is undefined for negative char
    // values.
    if (!std::isupper(static_cast<unsigned char>(name.front()))) return std::nullopt;
    const Exiv2::TypeId type = Exiv2::TypeInfo::typeId(name);
    // A capitalised word that Exiv2 does not know as a type, as in "Dawn: harbour", is ordinary
    // text too, and the caller then stores the value whole, prefix included.
    if (type == Exiv2::invalidTypeId) return std::nullopt;
    return std::make_pair(type, text.substr(colon + 1));
}

// Sorts the keys by their family prefix into the three containers; a key with another prefix is
// passed over without a message. Type prefixes count for Exif alone: IPTC and XMP values reach
// Exiv2 as written.
void apply(const MetadataStamp& metadata, Exiv2::ExifData& exif, Exiv2::IptcData& iptc, Exiv2::XmpData& xmp)
{
    for (const auto& [key, text] : metadata) {
        if (key.rfind("Exif.", 0) == 0) {
            if (const auto typed = typedText(text)) {
                auto value = Exiv2::Value::create(typed->first);
                value->read(typed->second);
                // add() appends even when the key is already there, while exif[key] below replaces
                // the value, so a typed key given twice leaves two entries.
                exif.add(Exiv2::ExifKey(key), value.get());
            } else {
                exif[key] = text;
            }
        } else if (key.rfind("Iptc.", 0) == 0) {
            iptc[key] = text;
        } else if (key.rfind("Xmp.", 0) == 0) {
            xmp[key] = text;
        }
    }
}

vips::VImage gradient(int width, int height)
{
    vips::VImage xy = vips::VImage::xyz(width, height);
    // Dividing by the width rather than width - 1 keeps the last column under 255: at width 64,
    // column 63 gives 251. Blue starts at 64 and stays below 191, so the casts have nothing to
    // clip.
    vips::VImage red = (xy[0] * (255.0 / width)).cast(VIPS_FORMAT_UCHAR);
    vips::VImage green = (xy[1] * (255.0 / height)).cast(VIPS_FORMAT_UCHAR);
    vips::VImage blue = ((xy[0] + xy[1]) * (127.0 / (width + height)) + 64).cast(VIPS_FORMAT_UCHAR);
    // Changes the header, not the pixels: the bands come from a coordinate image and have to be
    // marked as colour before they are saved.
    return red.bandjoin(green).bandjoin(blue).copy(
        vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// A minimal linear (demosaiced) DNG: 16-bit RGB, uncompressed, one strip.
QByteArray dngBytes(int width, int height)
{
    QByteArray out;
    // Low byte first, as the "II" mark at the head of the file promises.
    auto u16 = [&](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xffff));
        u16(quint16(v >> 16));
    };
    struct Entry {
        quint16 tag, type;
        quint32 count, value;
    };
    // Three 16-bit samples take 6 bytes a pixel: 64 by 48 gives 18432.
    const quint32 pixelBytes = quint32(width) * quint32(height) * 6;
    // TIFF wants the entries in ascending tag order, so a new one goes in its numeric place. The
    // zeros with a note beside them are filled in while writing, because their offsets depend on
    // how many entries there are.
    const std::vector<Entry> entries = {
        {254, 4, 1, 0},
        {256, 4, 1, quint32(width)},
        {257, 4, 1, quint32(height)},
        {258, 3, 3, 0 /*bits*/},
        {259, 3, 1, 1},
        {262, 3, 1, 34892},
        {273, 4, 1, 0 /*strip*/},
        {274, 3, 1, 1},
        {277, 3, 1, 3},
        {278, 4, 1, quint32(height)},
        {279, 4, 1, pixelBytes},
        {284, 3, 1, 1},
        {50706, 1, 4, 0x00000401},
        {50708, 2, 8, 0 /*model*/},
        {50721, 10, 9, 0 /*matrix*/},
        {50728, 5, 3, 0 /*neutral*/},
        {50778, 3, 1, 21},
    };
    const quint32 ifdOffset = 8;
    // A 2-byte count, 12 bytes an entry and a 4-byte link to the next directory. With 17 entries
    // that is 210, so the bits land at 218, the model at 224, the matrix at 232, the neutral at
    // 304 and the strip at 328. The blocks must be appended below in this same order and with
    // these sizes.
    const quint32 ifdSize = 2 + quint32(entries.size()) * 12 + 4;
    const quint32 bitsOffset = ifdOffset + ifdSize;
    const quint32 modelOffset = bitsOffset + 6;
    const quint32 matrixOffset = modelOffset + 8;
    const quint32 neutralOffset = matrixOffset + 9 * 8;
    const quint32 stripOffset = neutralOffset + 3 * 8;
    out.append("II", 2);
    u16(42);
    u32(ifdOffset);
    u16(quint16(entries.size()));
    for (const Entry& e : entries) {
        u16(e.tag);
        u16(e.type);
        u32(e.count);
        quint32 value = e.value;
        if (e.tag == 258) value = bitsOffset;
        if (e.tag == 273) value = stripOffset;
        if (e.tag == 50708) value = modelOffset;
        if (e.tag == 50721) value = matrixOffset;
        if (e.tag == 50728) value = neutralOffset;
        // A single 16-bit value sits in the first half of the 4-byte field and is padded; the
        // other entries hold a 32-bit number or an offset.
        if (e.type == 3 && e.count == 1) {
            u16(quint16(value));
            u16(0);
        } else {
            u32(value);
        }
    }
    // A zero link: no further directory follows.
    u32(0);
    for (int i = 0; i < 3; ++i) u16(16);
    out.append("Fixture", 8); // with its terminating NUL
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Each matrix cell is a numerator and a denominator, 1/1 on the diagonal and 0/1
            // elsewhere.
            u32(quint32(row == column ? 1 : 0));
            u32(1);
        }
    for (int i = 0; i < 3; ++i) {
        u32(1);
        u32(1);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The last column reaches full scale: x 63 of width 64 gives 65535. The max() avoids a
            // division by zero for a photo one pixel wide.
            u16(quint16(x * 65535 / std::max(1, width - 1)));
            u16(quint16(y * 65535 / std::max(1, height - 1)));
            u16(0x4000);
        }
    return out;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure. The file closes on return, before the stamping opens the
    // same path.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct HeifDeleter {
    void operator()(heif_context* c) const { heif_context_free(c); }
    void operator()(heif_encoder* e) const { heif_encoder_release(e); }
    void operator()(heif_image* i) const { heif_image_release(i); }
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};

bool check(heif_error error, const char* what)
{
    if (error.code == heif_error_Ok) return true;
    std::cerr << "HEIF fixture: " << what << ": " << error.message << '\n';
    return false;
}

bool writeHeic(const QString& path, const PhotoFixture& fixture)
{
    // The owners below are released in reverse order, so the handle, image and encoder go before
    // the context.
    std::unique_ptr<heif_context, HeifDeleter> context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    if (!check(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder), "encoder"))
        return false;
    std::unique_ptr<heif_encoder, HeifDeleter> encoder(rawEncoder);
    heif_encoder_set_lossy_quality(encoder.get(), 60);

    heif_image* rawImage = nullptr;
    if (!check(heif_image_create(fixture.width, fixture.height, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                 &rawImage),
               "image"))
        return false;
    std::unique_ptr<heif_image, HeifDeleter> image(rawImage);
    if (!check(heif_image_add_plane(image.get(), heif_channel_interleaved, fixture.width, fixture.height, 8), "plane"))
        return false;
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < fixture.height; ++y)
        for (int x = 0; x < fixture.width; ++x) {
            // Rows may be padded, so the step from row to row is the stride libheif reports, not
            // width * 3.
            uint8_t* pixel = plane + y * stride + x * 3;
            pixel[0] = uint8_t(x * 255 / fixture.width);
            pixel[1] = uint8_t(y * 255 / fixture.height);
            pixel[2] = 96;
        }
    heif_image_handle* rawHandle = nullptr;
    if (!check(heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, &rawHandle), "encode"))
        return false;
    std::unique_ptr<heif_image_handle, HeifDeleter> handle(rawHandle);

    // Metadata needs the handle that encoding returns and must be attached before the context is
    // written out.
    const QByteArray exif = exifBlock(fixture.metadata);
    if (!exif.isEmpty() &&
        !check(heif_context_add_exif_metadata(context.get(), handle.get(), exif.constData(), int(exif.size())), "exif"))
        return false;
    // The helper fills all three containers, but Exif has already gone in as a block and IPTC is
    // not carried into a HEIC.
    Exiv2::ExifData unusedExif;
    Exiv2::IptcData unusedIptc;
    Exiv2::XmpData xmp;
    apply(fixture.metadata, unusedExif, unusedIptc, xmp);
    if (!xmp.empty()) {
        std::string packet;
        Exiv2::XmpParser::encode(packet, xmp);
        if (!check(heif_context_add_XMP_metadata(context.get(), handle.get(), packet.data(), int(packet.size())),
                   "xmp"))
            return false;
    }
    return check(heif_context_write_to_file(context.get(), QFile::encodeName(path).constData()), "write");
}

} // namespace

QByteArray exifBlock(const MetadataStamp& metadata)
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    apply(metadata, exif, iptc, xmp);
    // Without Exif keys the result is empty rather than a bare header, which the HEIC writer takes
    // as nothing to attach.
    if (exif.empty()) return {};
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    return QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
}

bool stampMetadata(const QString& path, const MetadataStamp& metadata)
{
    // With nothing to stamp the file is not even opened.
    if (metadata.empty()) return true;
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        // Read first, so that the new keys join the metadata the file already holds when it is
        // written back.
        image->readMetadata();
        apply(metadata, image->exifData(), image->iptcData(), image->xmpData());
        image->writeMetadata();
        return true;
    } catch (const std::exception& error) {
        std::cerr << "stamping " << path.toStdString() << ": " << error.what() << '\n';
        return false;
    }
}

bool writePhotoFixture(const QString& path, FixtureFormat format, const PhotoFixture& fixture)
{
    const std::string native = QFile::encodeName(path).toStdString();
    try {
        switch (format) {
        case FixtureFormat::heic: return writeHeic(path, fixture);
        case FixtureFormat::dng:
            return writeBytes(path, dngBytes(fixture.width, fixture.height)) && stampMetadata(path, fixture.metadata);
        case FixtureFormat::jpeg:
        case FixtureFormat::png:
        case FixtureFormat::tiff: {
            if (!platform::ensureVipsStarted()) return false;
            vips::VImage image = gradient(fixture.width, fixture.height);
            // Stripping keeps the saver's own metadata out, so that what a test reads back comes
            // from the stamp.
            if (format == FixtureFormat::jpeg)
                image.jpegsave(native.c_str(), vips::VImage::option()->set("strip", true));
            if (format == FixtureFormat::png) image.pngsave(native.c_str(), vips::VImage::option()->set("strip", true));
            if (format == FixtureFormat::tiff)
                image.tiffsave(native.c_str(), vips::VImage::option()->set("strip", true));
            return stampMetadata(path, fixture.metadata);
        }
        }
    } catch (const std::exception& error) {
        std::cerr << "fixture " << path.toStdString() << ": " << error.what() << '\n';
    }
    // Reached after a caught exception, or for a format value outside the enumerators.
    return false;
}

} // namespace borealith::testing
