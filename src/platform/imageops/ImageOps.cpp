#include "platform/imageops/ImageOps.h"

#include "platform/imageio/LibraryFailure.h"
#include "platform/imageio/VipsRuntime.h"
#include "platform/imageio/VipsSinkConcurrency.h"
#include "platform/imageops/IntegerGaussian.h"
#include "platform/imageops/LanczosReduce.h"
#include "platform/imageops/VipsBridge_p.h"
#include "platform/imageops/VipsGaussianBlur_p.h"
#include "platform/imageops/VipsResize_p.h"

#include <cmath>
#include <optional>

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
    forSink(image.cast(VIPS_FORMAT_UCHAR)).write(target);
    return out;
}

QImage reportVipsFailure(const vips::VError& error)
{
    reportLibraryFailure("an image operation", {"libvips", 0, QString::fromUtf8(error.what())});
    vips_error_clear();
    return {};
}

namespace {

// Premultiplied 32-bit pixels of `image` blurred into a new image of its size by `blur`.
QImage blurredArgb(const QImage& argb, const IntegerGaussian& blur, BlurEdges edges)
{
    QImage out(argb.width(), argb.height(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return {};
    blur.apply(argb.constBits(), argb.bytesPerLine(), out.bits(), out.bytesPerLine(), argb.width(), argb.height(),
               edges == BlurEdges::extend);
    return out;
}

} // namespace

QImage gaussianBlur(const QImage& image, double sigma, BlurEdges edges)
{
    if (!(sigma > 0) || image.isNull()) return image;
    const auto blur = IntegerGaussian::make(sigma, kBlurMinAmplitude, 4);
    if (!blur) return vipsGaussianBlur(image, sigma, edges);
    if (blur->isIdentity()) return premultipliedArgb(image).copy();
    return blurredArgb(premultipliedArgb(image), *blur, edges);
}

bool gaussianBlurInPlace(QImage& image, double sigma, BlurEdges edges)
{
    if (!(sigma > 0) || image.isNull()) return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const auto blur = IntegerGaussian::make(sigma, kBlurMinAmplitude, 4);
    if (!blur) return false;
    if (blur->isIdentity()) return true;
    uchar* pixels = image.bits();
    if (!pixels) return false;
    blur->apply(pixels, image.bytesPerLine(), pixels, image.bytesPerLine(), image.width(), image.height(),
                edges == BlurEdges::extend);
    return true;
}

QImage blurredAlpha(const QImage& image, double sigma)
{
    if (image.isNull()) return {};
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (!(sigma > 0)) return alpha;
    const auto blur = IntegerGaussian::make(sigma, kBlurMinAmplitude, 1);
    if (!blur) return vipsBlurredAlpha(image, sigma);
    if (blur->isIdentity()) return alpha;
    QImage out(alpha.width(), alpha.height(), QImage::Format_Alpha8);
    if (out.isNull()) return {};
    blur->apply(alpha.constBits(), alpha.bytesPerLine(), out.bits(), out.bytesPerLine(), alpha.width(), alpha.height(),
                false);
    return out;
}

namespace {

// An opaque source stays opaque: the result keeps its format so that drawing it needs no blending.
bool isOpaque(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGBX8888;
}

// Opaque 32-bit pixels are resized as they are (their fourth byte is 0xff): premultiplying a
// decoded photo first would cost a full conversion of its largest copy.
QImage resizeSource(const QImage& image)
{
    return isOpaque(image) ? image : premultipliedArgb(image);
}

// A photo an export holds in three bytes a pixel, read by vips in place as three bands: made
// four bytes first, a 24-MP photo shrunk for its blurred backdrop took another 96 MB.
std::optional<vips::VImage> wrapPackedRgb(const QImage& image)
{
    if (image.format() != QImage::Format_RGB888 || image.bytesPerLine() != qsizetype(image.width()) * 3)
        return std::nullopt;
    return vips::VImage::new_from_memory(const_cast<uchar*>(image.constBits()), size_t(image.sizeInBytes()),
                                         image.width(), image.height(), 3, VIPS_FORMAT_UCHAR);
}

} // namespace

QImage vipsResized(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty()) return {};
    if (size == image.size()) return image;
    if (!ensureVipsStarted()) return {};
    const std::optional<vips::VImage> packed = wrapPackedRgb(image);
    const QImage source = packed ? image : resizeSource(image);
    try {
        vips::VImage in = packed ? *packed : wrap(source);
        const double hscale = double(size.width()) / in.width();
        const double vscale = double(size.height()) / in.height();
        const VipsKernel kernel = std::min(hscale, vscale) < 1 ? VIPS_KERNEL_LANCZOS3 : VIPS_KERNEL_CUBIC;
        vips::VImage out = in.resize(hscale, vips::VImage::option()->set("vscale", vscale)->set("kernel", kernel));
        // Rounding inside vips can leave the result a pixel off the requested size.
        if (out.width() != size.width() || out.height() != size.height())
            out = out.embed(0, 0, size.width(), size.height(), vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
        if (packed) return toQImage(out.bandjoin_const({255}), QImage::Format_RGBX8888);
        return toQImage(out, isOpaque(image) ? image.format() : QImage::Format_ARGB32_Premultiplied);
    } catch (const vips::VError& error) {
        return reportVipsFailure(error);
    }
}

QImage resized(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty()) return {};
    if (size == image.size()) return image;
    if (!ensureVipsStarted()) return {};
    const auto reduce = LanczosReduce::make(image.size(), size);
    if (!reduce) return vipsResized(image, size);
    const QImage source = resizeSource(image);
    QImage out(size, isOpaque(image) ? image.format() : QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return {};
    reduce->apply(source.constBits(), source.bytesPerLine(), out.bits(), out.bytesPerLine());
    return out;
}

} // namespace borealith::platform::imageops
