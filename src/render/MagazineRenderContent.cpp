/*
 * Keeps one process-wide cover builder and lays what it composes over black; with none installed,
 * callers get no view.
 */
#include "render/MagazineRenderContent.h"

namespace borealith::render {

namespace {
MagazineCoverBuilder& installedBuilder()
{
    // Constructed on first use, so it exists even for a call made during static initialisation.
    static MagazineCoverBuilder builder;
    return builder;
}
} // namespace

void installMagazineCoverBuilder(MagazineCoverBuilder builder)
{
    installedBuilder() = std::move(builder);
}

bool hasMagazineCoverBuilder()
{
    return bool(installedBuilder());
}

std::optional<view::Node> makeMagazineRenderView(const QImage& image, const photo::PhotoAsset& photo,
                                                 const framemodel::MagazineConfiguration& configuration)
{
    const MagazineCoverBuilder& builder = installedBuilder();
    // Calling an empty std::function would throw std::bad_function_call.
    if (!builder) return std::nullopt;
    return view::ZStack({view::Color(Qt::black), builder(image, photo, configuration)});
}

} // namespace borealith::render
