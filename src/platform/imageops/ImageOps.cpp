#include "platform/imageops/ImageOps.h"

#include "platform/imageio/LibraryFailure.h"
#include "platform/imageio/VipsRuntime.h"
#include "platform/imageops/VipsBridge_p.h"

#include <cmath>
#include <cstring>

namespace borealith::platform::imageops {

QImage premultipliedArgb(const QImage& image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied) return image;
    // 0xffRRGGBB pixels already are premultiplied ARGB: view them without a copy.
    if (image.format() == QImage::Format_RGB32)
        return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

vips::VImage wrap(const QImage& argb)
{
    // 32-bit rows are never padded, so width × 4 is the stride vips assumes.
    return vips::VImage::new_from_memory(const_cast<uchar*>(argb.constBits()), size_t(argb.sizeInBytes()), argb.width(),
                                         argb.height(), 4, VIPS_FORMAT_UCHAR);
}

QImage toQImage(const vips::VImage& image, QImage::Format format)
{
    QImage out(image.width(), image.height(), format);
    if (out.isNull()) return {};
    vips::VImage target = vips::VImage::new_from_memory(out.bits(), size_t(out.sizeInBytes()), out.width(),
                                                        out.height(), 4, VIPS_FORMAT_UCHAR);
    image.cast(VIPS_FORMAT_UCHAR).write(target);
    return out;
}

namespace {
// vips' boundary for these operations: the cause is reported and the result is no image.
QImage failed(const vips::VError& error)
{
    reportLibraryFailure("an image operation", {"libvips", 0, QString::fromUtf8(error.what())});
    vips_error_clear();
    return {};
}
} // namespace

QImage gaussianBlur(const QImage& image, double sigma, BlurEdges edges)
{
    if (!(sigma > 0) || image.isNull()) return image;
    if (!ensureVipsStarted()) return {};
    const QImage argb = premultipliedArgb(image);
    try {
        vips::VImage in = wrap(argb);
        // Beyond 3 sigma the kernel's weights are negligible at 8 bits.
        const int margin = int(std::ceil(3 * sigma)) + 1;
        const VipsExtend extend = edges == BlurEdges::extend ? VIPS_EXTEND_COPY : VIPS_EXTEND_BLACK;
        vips::VImage padded = in.embed(margin, margin, in.width() + 2 * margin, in.height() + 2 * margin,
                                       vips::VImage::option()->set("extend", extend));
        vips::VImage blurred = padded.gaussblur(
            sigma, vips::VImage::option()->set("precision", VIPS_PRECISION_INTEGER)->set("min_ampl", 0.005));
        return toQImage(blurred.crop(margin, margin, in.width(), in.height()), QImage::Format_ARGB32_Premultiplied);
    } catch (const vips::VError& error) {
        return failed(error);
    }
}

QImage blurredAlpha(const QImage& image, double sigma)
{
    if (image.isNull()) return {};
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (!(sigma > 0)) return alpha;
    if (!ensureVipsStarted()) return {};
    try {
        // Alpha8 rows are padded to 4 bytes: wrap the padded rows, then crop the padding off.
        vips::VImage rows =
            vips::VImage::new_from_memory(const_cast<uchar*>(alpha.constBits()), size_t(alpha.sizeInBytes()),
                                          int(alpha.bytesPerLine()), alpha.height(), 1, VIPS_FORMAT_UCHAR);
        vips::VImage in = rows.crop(0, 0, alpha.width(), alpha.height());
        const int margin = int(std::ceil(3 * sigma)) + 1;
        vips::VImage padded = in.embed(margin, margin, in.width() + 2 * margin, in.height() + 2 * margin,
                                       vips::VImage::option()->set("extend", VIPS_EXTEND_BLACK));
        vips::VImage blurred = padded.gaussblur(
            sigma, vips::VImage::option()->set("precision", VIPS_PRECISION_INTEGER)->set("min_ampl", 0.005));
        vips::VImage out = blurred.crop(margin, margin, in.width(), in.height()).cast(VIPS_FORMAT_UCHAR);
        size_t length = 0;
        void* pixels = out.write_to_memory(&length);
        QImage result(alpha.width(), alpha.height(), QImage::Format_Alpha8);
        for (int y = 0; y < result.height(); ++y)
            std::memcpy(result.scanLine(y), static_cast<const uchar*>(pixels) + size_t(y) * size_t(result.width()),
                        size_t(result.width()));
        g_free(pixels);
        return result;
    } catch (const vips::VError& error) {
        return failed(error);
    }
}

QImage resized(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty()) return {};
    if (size == image.size()) return image;
    if (!ensureVipsStarted()) return {};
    // Opaque 32-bit pixels are resized as they are (their fourth byte is 0xff): premultiplying
    // a decoded photo first would cost a full conversion of its largest copy.
    const bool opaque = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGBX8888;
    const QImage source = opaque ? image : premultipliedArgb(image);
    try {
        vips::VImage in = wrap(source);
        const double hscale = double(size.width()) / in.width();
        const double vscale = double(size.height()) / in.height();
        const VipsKernel kernel = std::min(hscale, vscale) < 1 ? VIPS_KERNEL_LANCZOS3 : VIPS_KERNEL_CUBIC;
        vips::VImage out = in.resize(hscale, vips::VImage::option()->set("vscale", vscale)->set("kernel", kernel));
        // Rounding inside vips can leave the result a pixel off the requested size.
        if (out.width() != size.width() || out.height() != size.height())
            out = out.embed(0, 0, size.width(), size.height(), vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
        // An opaque source stays opaque: keep its format so that drawing it needs no blending.
        return toQImage(out, opaque ? image.format() : QImage::Format_ARGB32_Premultiplied);
    } catch (const vips::VError& error) {
        return failed(error);
    }
}

} // namespace borealith::platform::imageops
