#include "composition/FrameCompositionView.h"
#include "composition/TemplateBuilders.h"

#include "composition/ColorHex.h"

namespace borealith::composition {

using namespace view;

Node FrameCompositionView::presetContent(double s, double W, double H) const
{
    const TemplateContext context{*this, s, W, H, templateOptions()};
    const TemplateBuilder* builder = TemplateBuilders::shared().builder(configuration.preset);
    if (!builder) {
        // A family not built yet shows the photo alone on its background.
        return ZStack(photoSlot(colorFromHex(context.options.backgroundColor), 0, 0, 0, 0)).frame(W, H);
    }
    return (*builder)(context);
}

} // namespace borealith::composition
