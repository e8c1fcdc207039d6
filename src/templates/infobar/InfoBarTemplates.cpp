#include "composition/TemplateBuilders.h"

namespace borealith::composition {

// Fills this family's builder slots; slots left empty draw the photo alone.
void registerInfoBarTemplates(TemplateBuilders& builders)
{
    (void)builders;
}

} // namespace borealith::composition
