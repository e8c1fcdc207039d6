#include "platform/imageio/VipsSinkConcurrency.h"

#include "platform/tasks/BatchPool.h"

#include <optional>

namespace borealith::platform {

namespace {

// A copy of `image` made outside vips' operation cache, which could hand one made here to any
// other caller copying the same image: the mark must reach this pipeline only.
std::optional<vips::VImage> privateCopy(const vips::VImage& image)
{
    VipsOperation* copy = vips_operation_new("copy");
    if (!copy) return std::nullopt;
    g_object_set(copy, "in", image.get_image(), nullptr);
    VipsImage* out = nullptr;
    if (vips_object_build(VIPS_OBJECT(copy)) == 0) g_object_get(copy, "out", &out, nullptr);
    vips_object_unref_outputs(VIPS_OBJECT(copy));
    g_object_unref(copy);
    if (!out) return std::nullopt;
    return vips::VImage(out); // takes the reference g_object_get gave
}

} // namespace

vips::VImage forSink(const vips::VImage& image)
{
    if (!BatchPool::isBatchThread()) return image;
    return forSink(image, kBatchPipelineWorkers);
}

vips::VImage forSink(const vips::VImage& image, int workers)
{
    std::optional<vips::VImage> marked = privateCopy(image);
    if (!marked) {
        // Unmarked, the pipeline still computes the same pixels, on more workers.
        vips_error_clear();
        return image;
    }
    vips_image_set_int(marked->get_image(), VIPS_META_CONCURRENCY, workers);
    return *marked;
}

} // namespace borealith::platform
