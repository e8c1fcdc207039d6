/*
 * Opens a HEIF container from a path or from memory and copies out the primary image's size with
 * its Exif and XMP blocks, decoding no pixels. Both entry points load a libheif context, hand it
 * to one shared collector and turn a non-positive size into nullopt. Metadata that is absent or
 * malformed just leaves its field empty, so the size still comes back.
 */
#include "platform/imageio/HeifReader_p.h"

#include <libheif/heif.h>

#include <QFile>

#include <memory>
#include <vector>

namespace borealith::platform::heif {

namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
using ContextPtr = std::unique_ptr<heif_context, ContextFree>;
using HandlePtr = std::unique_ptr<heif_image_handle, HandleRelease>;

// Metadata blocks are small; anything larger is not worth trusting.
constexpr size_t kMaxBlockBytes = 16 * 1024 * 1024;

QByteArray metadataBlock(heif_image_handle* handle, heif_item_id id)
{
    const size_t size = heif_image_handle_get_metadata_size(handle, id);
    // The size is bounded before the buffer is allocated; a zero size, an oversized block and a
    // failed read all give an empty array.
    if (size == 0 || size > kMaxBlockBytes) return {};
    QByteArray block(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, id, block.data()).code != heif_error_Ok) return {};
    return block;
}

// The Exif item starts with a 4-byte big-endian offset from its end to the TIFF header.
QByteArray tiffHeadedExif(const QByteArray& block)
{
    if (block.size() < 4) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.constData());
    // Bytes 00 00 00 06 give offset 6, so the TIFF data starts at byte 4 + 6 = 10. The 64-bit
    // casts keep the top byte's shift from overflowing an int.
    const quint64 offset = (quint64(bytes[0]) << 24) | (quint64(bytes[1]) << 16) | (quint64(bytes[2]) << 8) | bytes[3];
    // The size check above keeps size - 4 from going negative. An offset equal to it passes and
    // yields an empty block.
    if (offset > quint64(block.size() - 4)) return {};
    return block.mid(qsizetype(4 + offset));
}

HeifContents contentsOf(heif_context* context)
{
    heif_image_handle* raw = nullptr;
    // The zero width and height returned here are what make the callers report nullopt.
    if (heif_context_get_primary_image_handle(context, &raw).code != heif_error_Ok) return {};
    HandlePtr handle(raw);
    HeifContents contents;
    contents.width = heif_image_handle_get_width(handle.get());
    contents.height = heif_image_handle_get_height(handle.get());

    const int count = heif_image_handle_get_number_of_metadata_blocks(handle.get(), nullptr);
    if (count <= 0) return contents;
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    const int listed = heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), nullptr, ids.data(), count);
    // Runs to the number of IDs libheif filled in, which may differ from the count asked for.
    for (int i = 0; i < listed; ++i) {
        const QByteArray type = heif_image_handle_get_metadata_type(handle.get(), ids[size_t(i)]);
        const QByteArray contentType = heif_image_handle_get_metadata_content_type(handle.get(), ids[size_t(i)]);
        // The first block that yields bytes wins; one that came out empty leaves the field open
        // for a later block.
        if (type == "Exif" && contents.exif.isEmpty())
            contents.exif = tiffHeadedExif(metadataBlock(handle.get(), ids[size_t(i)]));
        else if (type == "mime" && contentType == "application/rdf+xml" && contents.xmp.isEmpty())
            contents.xmp = metadataBlock(handle.get(), ids[size_t(i)]);
    }
    return contents;
}

} // namespace

bool looksLikeHeif(const QByteArray& leadingBytes)
{
    // With too few bytes libheif can answer "maybe", which the test below accepts.
    if (leadingBytes.size() < 12) return false;
    const auto result =
        heif_check_filetype(reinterpret_cast<const uint8_t*>(leadingBytes.constData()), int(leadingBytes.size()));
    return result == heif_filetype_yes_supported || result == heif_filetype_maybe;
}

std::optional<HeifContents> readFile(const QString& path)
{
    ContextPtr context(heif_context_alloc());
    if (!context) return std::nullopt;
    const QByteArray native = QFile::encodeName(path);
    if (heif_context_read_from_file(context.get(), native.constData(), nullptr).code != heif_error_Ok)
        return std::nullopt;
    HeifContents contents = contentsOf(context.get());
    if (contents.width <= 0 || contents.height <= 0) return std::nullopt;
    return contents;
}

std::optional<HeifContents> readBytes(const QByteArray& bytes)
{
    ContextPtr context(heif_context_alloc());
    if (!context || bytes.isEmpty()) return std::nullopt;
    // The context reads from the caller's buffer, so `bytes` must stay unchanged until the context
    // is freed on return.
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    HeifContents contents = contentsOf(context.get());
    if (contents.width <= 0 || contents.height <= 0) return std::nullopt;
    return contents;
}

} // namespace borealith::platform::heif
