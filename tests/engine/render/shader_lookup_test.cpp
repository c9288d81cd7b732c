// Shaders found by the name they declare.
#include "engine/render/shader_lookup.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

TEST(FindShaderByName, FindsADeclaredNameOncePerWorldAndNothingForOthers) {
    testing_support::TestWorld world;
    engine::ShaderFile* found = engine::FindShaderByName("Hidden/PostProcessGrayscale");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->GetShader()->Source().find("_Saturation"), std::string::npos);
    EXPECT_EQ(engine::FindShaderByName("Hidden/PostProcessGrayscale"), found);
    // A file name is not a declared name, and unknown names find nothing without a message.
    for (const char* name : {"Hidden/Nothing", "post_process_grayscale", "unlit", ""}) {
        EXPECT_EQ(engine::FindShaderByName(name), nullptr) << name;
    }
    EXPECT_TRUE(world.Log().empty());
}

}  // namespace
