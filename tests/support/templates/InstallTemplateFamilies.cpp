// Linked into the test executables that build presets: hands the compositions every template
// family's builders before the first test runs, as the program's entry point does.
#include "templates/TemplateFamilies.h"

namespace {
const bool installed = [] {
    borealith::composition::TemplateBuilders::install(borealith::templates::templateFamilies());
    return true;
}();
} // namespace
