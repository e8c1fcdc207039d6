#include "platform/imageio/JpegCutShort_p.h"

#include "platform/imageio/ImageSource.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace borealith::platform::ImageSource::detail {

namespace {

// libjpeg reports errors by calling back: an error jumps out of the decode; the first warning
// (the data ran out, or a marker came too early) records where the decode was.
struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf jump;
    bool warned = false;
    bool inLastRow = false;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void noteWarning(j_common_ptr info, int level)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level >= 0 || errors->warned) return; // trace messages; later warnings
    errors->warned = true;
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    // The rows of blocks finished so far in the scan under way; a progressive picture's scan must
    // be one that brings its coefficients to full precision.
    errors->inLastRow = decoder->input_iMCU_row + 1 >= decoder->total_iMCU_rows &&
        (!decoder->progressive_mode || decoder->Al == 0);
}

} // namespace

bool runsOutInItsLastRow(const QByteArray& bytes)
{
    // Nothing with a destructor lives between setjmp and the jumps back to it: the rows come
    // from libjpeg's own pool, freed with the decoder.
    jpeg_decompress_struct decoder{};
    ErrorManager errors{};
    decoder.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = jumpOut;
    errors.library.emit_message = noteWarning;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&decoder); // safe on one never created: its pool is still null
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK ||
        qint64(decoder.image_width) * qint64(decoder.image_height) > maximumSourcePixels) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    // Every block is still entropy-decoded at an eighth of the size, which is what is asked.
    decoder.scale_num = 1;
    decoder.scale_denom = 8;
    decoder.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&decoder);
    JSAMPARRAY row = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                  decoder.output_width * JDIMENSION(decoder.output_components), 1);
    while (!errors.warned && decoder.output_scanline < decoder.output_height) jpeg_read_scanlines(&decoder, row, 1);
    if (!errors.warned) jpeg_finish_decompress(&decoder); // where the missing end marker is met
    const bool lastRow = errors.warned && errors.inLastRow;
    jpeg_destroy_decompress(&decoder);
    return lastRow;
}

} // namespace borealith::platform::ImageSource::detail
