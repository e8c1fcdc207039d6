#pragma once

// Decodes the sources of an export, several photos at once. A batch export keeps a few photos
// in flight so that one decodes while another renders and a third encodes; decoding a large
// photo takes longer than rendering or encoding it, so a batch needs more than the image
// loader's single export slot to keep every core busy. The slots bound how many full-size
// sources exist at once (and so the memory a batch takes).
//
// Each photo of an export is decoded exactly once, so nothing is shared or cached here: the
// decoders are the image loader's own (libvips or LibRaw first, the fallback reader second).

#include "imaging/ImageIODecodeLimiter.h"
#include "imaging/PhotoImageLoader.h"
#include "render/ExportSourceLoader.h"

#include <memory>

namespace borealith::framing {

class ExportSourceDecoder {
public:
    // Decodes running at once for a machine with `cores` processors: a third of them, 1 to 3.
    static int slotsFor(int cores);

    explicit ExportSourceDecoder(
        int slots = slotsFor(0),
        imaging::PhotoImageLoader::Decoders decoders = imaging::PhotoImageLoader::Decoders::standard());

    // The loader the export renders call; it keeps this decoder alive while it is in use.
    static render::ExportSourceLoader loader(std::shared_ptr<ExportSourceDecoder> decoder);

    QCoro::Task<std::optional<QImage>> decode(photo::PhotoAsset photo, int decodeSize,
                                              platform::CancellationToken token);

    int slots() const { return m_limiter.maximumConcurrentDecodes(); }

private:
    imaging::ImageIODecodeLimiter m_limiter;
    imaging::PhotoImageLoader::Decoders m_decoders;
};

} // namespace borealith::framing
