/*
 * Collects what a page needs before drawing starts, so that the drawing steps look nothing up
 * themselves.
 */
#include "contactsheet/ContactSheetPageJob.h"

#include "composition/PluginMakerLogo.h"

namespace borealith::contactsheet {

ContactSheetPageContent preparePage(ContactSheetRenderer::FrameRange frames,
                                    const ContactSheetConfiguration& configuration,
                                    const ContactSheetDefaults& defaults, qint64 sheetPhotoCount, qint64 longEdge)
{
    ContactSheetPageContent content{frames, configuration,
                                    ContactSheetText::make(configuration, defaults, sheetPhotoCount), std::nullopt,
                                    longEdge};
    if (configuration.logoStyle == ContactSheetLogoStyle::makerLogo) {
        const bool dark = configuration.paper == ContactSheetPaper::black;
        // If no logo is found, content.logo stays empty and the footer prints the logo text
        // instead.
        if (auto logo = composition::PluginMakerLogo::image(defaults.maker, defaults.makerLogoModel, dark)) {
            // The footer sizes the logo by its whole image, so transparent margins would make it
            // look smaller and set in from the edge.
            auto trimmed = composition::PluginMakerLogo::trimmedToOpaqueBounds(*logo);
            content.logo = trimmed ? std::move(*trimmed) : std::move(*logo);
        }
    }
    return content;
}

} // namespace borealith::contactsheet
