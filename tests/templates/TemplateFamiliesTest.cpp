#include "templates/TemplateFamilies.h"

#include "framemodel/RawValue.h"

#include <gtest/gtest.h>

using namespace borealith;

namespace {

// A preset whose family forgot to register it would draw its photo alone.
TEST(TemplateFamiliesTest, EveryPresetHasABuilder)
{
    const composition::TemplateBuilders table = templates::templateFamilies();
    for (framemodel::FramePreset preset : framemodel::kAllFramePresets)
        EXPECT_NE(table.builder(preset), nullptr) << framemodel::rawValueOf(preset).toStdString();
}

} // namespace
