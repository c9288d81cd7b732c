// Gradient bakes: one colour per column, the settings asset and the sizes that cannot be made.
#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "geometry/textures/texture_creation_settings.h"
#include "geometry/textures/texture_utility_qel.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {
// Both alpha keys are 1, so baked pixels are opaque and the end columns can equal kBlack and
// kWhite.
engine::Gradient BlackToWhite() {
    engine::Gradient g;
    g.SetKeys({{engine::kBlack, 0.0f}, {engine::kWhite, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}
}  // namespace

TEST(TextureUtilityQel, ColumnsFollowTheGradientAndRowsRepeat) {
    TestWorld world;
    engine::Texture2D* texture = TextureUtilityQel::GenerateTextureFromGradient(
        BlackToWhite(), 3, 4, engine::TextureWrap::Repeat, false);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Wrap(), engine::TextureWrap::Repeat);
    // Three columns sample the gradient at 0, 0.5 and 1, so the outer two land exactly on the end
    // keys.
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(texture->GetPixel(0, y), engine::kBlack);
        EXPECT_NEAR(texture->GetPixel(1, y).r, 0.5f, 0.01f);
        EXPECT_EQ(texture->GetPixel(2, y), engine::kWhite);
    }
    // A single column leaves no span to divide by, as width - 1 is 0, and it takes the gradient's
    // start colour.
    engine::Texture2D* narrow = TextureUtilityQel::GenerateTextureFromGradient(
        BlackToWhite(), 1, 2, engine::TextureWrap::Clamp, false);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->GetPixel(0, 1), engine::kBlack);

    // Zero and negative sizes are refused, and so is 100000 by 100000, whose ten billion pixels
    // exceed a 32-bit int. Each refusal logs an error and returns null.
    for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{100000, 100000}}) {
        world.ExpectError("cannot be made");
        EXPECT_FALSE(TextureUtilityQel::GenerateTextureFromGradient(BlackToWhite(), w, h,
                                                                    engine::TextureWrap::Clamp, false));
    }
}

TEST(TextureUtilityQel, MipsOnlyWhenAsked) {
    TestWorld world;
    for (const bool useMip : {true, false}) {
        SCOPED_TRACE(useMip ? "with mips" : "without");
        engine::Texture2D* texture = TextureUtilityQel::GenerateTextureFromGradient(
            BlackToWhite(), 16, 4, engine::TextureWrap::Clamp, useMip);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->HasMipChain(), useMip);
        // The chain halves down to a single texel: 16x4, 8x2, 4x1, 2x1, 1x1. Without mips there is
        // just the base level.
        EXPECT_EQ(texture->MipCount(), useMip ? 5 : 1);  // log2(16) + 1
        if (!useMip) continue;
        // Level 1 pairs columns: each texel is the mean of the two gradient columns above it.
        for (int x = 0; x < 8; ++x) {
            const float wanted = (texture->GetPixel(2 * x, 0).r + texture->GetPixel(2 * x + 1, 0).r) / 2.0f;
            // Rows are equal, so averaging down a column changes nothing. The tolerance is one
            // 8-bit colour step.
            EXPECT_NEAR(texture->GetMipPixel(1, x, 1).r, wanted, 1.0f / 255.0f);
        }
        // The last level is one texel with the mean of the whole ramp.
        EXPECT_NEAR(texture->GetMipPixel(4, 0, 0).r, 0.5f, 1.0f / 255.0f);
    }
}

TEST(TextureCreationSettings, LoadsOnceFromTheGamesResources) {
    TestWorld world;
    // The file has to exist before the first Instance call, which loads it; the second call
    // returns the same object.
    world.WriteFile(TextureCreationSettings::kPath,
                    "type: TextureCreationSettings\nGradientToTextureWidth: 2\nGradientToTextureHeight: 3\n");
    TextureCreationSettings* settings = TextureCreationSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings, TextureCreationSettings::Instance());
    engine::Texture2D* texture = settings->GenerateTextureFromGradient(BlackToWhite());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 3);
    // The file names no wrap mode, so Clamp comes from the settings' defaults.
    EXPECT_EQ(texture->Wrap(), engine::TextureWrap::Clamp);
    EXPECT_EQ(texture->GetPixel(1, 2), engine::kWhite);
}
