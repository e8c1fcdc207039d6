#pragma once

// Decodes the sources of an export, several photos at once. A batch export keeps many photos in
// flight so that some decode while others render and encode; decoding a large photo takes
// longer than rendering or encoding it, so a batch needs more than the image loader's single
// export slot to keep every core busy. A batch gives every photo it keeps in flight a slot: its
// memory budget already bounds what they hold.
//
// Each photo of an export is decoded exactly once, so nothing is shared or cached here: the
// decoders are the image loader's own (libvips or LibRaw first, the fallback reader second). A
// framed export first asks for the photo straight at the size it is drawn at (libvips shrinking
// and resizing while it decodes, see ImageSource::drawnThumbnail), which takes a fraction of the
// memory of a whole frame; an upright JPEG comes as a row-fed image, decoded only as the export
// paints its bands (ImageSource::rowFedThumbnail), so its decode runs on the painting thread.

#include "imaging/ImageIODecodeLimiter.h"
#include "imaging/PhotoImageLoader.h"
#include "render/ExportSourceLoader.h"

#include <memory>

namespace borealith::framing {

class ExportSourceDecoder {
public:
    using DrawnDecoder = std::function<std::optional<platform::ImageSource::DrawnImage>(
        const QString& path, const platform::ImageSource::DrawnSizeFor& drawnSize,
        const platform::ImageSource::CancelCheck& cancelled, int threads)>;

    // The image loader's decoders, an opaque JPEG in three bytes a pixel where it decodes as it
    // is stored (ImageSource::exportThumbnail): an export holds its photo while it paints.
    static imaging::PhotoImageLoader::Decoders exportDecoders();

    // Each decode spreads over the cores the other decodes running leave it. `rowFedDecoder` serves
    // the drawn decodes that may come row-fed.
    explicit ExportSourceDecoder(int slots, imaging::PhotoImageLoader::Decoders decoders = exportDecoders(),
                                 DrawnDecoder drawnDecoder = platform::ImageSource::drawnThumbnail,
                                 DrawnDecoder rowFedDecoder = platform::ImageSource::rowFedThumbnail);

    // The loaders the export renders call; they keep this decoder alive while in use.
    static render::ExportSourceLoader loader(std::shared_ptr<ExportSourceDecoder> decoder);
    static render::DrawnExportSourceLoader drawnLoader(std::shared_ptr<ExportSourceDecoder> decoder);

    QCoro::Task<std::optional<QImage>> decode(photo::PhotoAsset photo, int decodeSize,
                                              platform::CancellationToken token);
    // The photo at the size `drawnSize` answers; none when declined or not decodable that way.
    QCoro::Task<std::optional<platform::ImageSource::DrawnImage>>
    decodeDrawn(photo::PhotoAsset photo, platform::ImageSource::DrawnSizeFor drawnSize,
                platform::CancellationToken token, bool rowFed = false);

    int slots() const { return m_limiter.maximumConcurrentDecodes(); }

private:
    // Runs `work` on the batch pool once a slot is free, handing it the cores it may use; none
    // when cancelled or when the work throws.
    template <class Image>
    QCoro::Task<std::optional<Image>> inSlot(std::function<std::optional<Image>(int threads)> work,
                                             platform::CancellationToken token);

    imaging::ImageIODecodeLimiter m_limiter;
    imaging::PhotoImageLoader::Decoders m_decoders;
    DrawnDecoder m_drawnDecoder;
    DrawnDecoder m_rowFedDecoder;
};

} // namespace borealith::framing
