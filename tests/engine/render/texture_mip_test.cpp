/*
 * Checks the mip levels of Texture2D in two ways. The first tests read levels directly, for their
 * count, sizes, averages, refresh after edits and survival of a move. The last one draws a
 * shrunken checker and looks at one pixel, to see whether the renderer samples the smaller levels.
 * Level 0 is the full picture, and asking for a level outside the chain gives an empty result
 * instead of a failure.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

// One texel red, the next green, in both directions.
std::shared_ptr<Texture2D> Checker(int size, bool mipChain) {
    auto picture = std::make_shared<Texture2D>(size, size, TextureFormat::RGBA8, mipChain);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            picture->SetPixel(x, y, (x + y) % 2 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    }
    // Point filtering keeps a lone sample pure red or pure green; blending neighbours would give a
    // mix even without a chain.
    picture->SetFilter(TextureFilter::Point);
    return picture;
}

// Sides halve, rounding down, and stop at 1. 256x4 needs nine levels, its height staying at 1 from
// level 2 on, and 5x3 goes to 2x1 and then 1x1. An empty texture still counts one level, of size
// 0x0 and without bytes.
TEST(TextureMips, ChainRunsDownToOneTexel) {
    const struct {
        int width, height;
        bool mipChain;
        int levels;
        Vector2Int last;
    } cases[] = {
        {8, 8, true, 4, {1, 1}}, {256, 4, true, 9, {1, 1}},    {5, 3, true, 3, {1, 1}},
        {1, 1, true, 1, {1, 1}}, {64, 64, false, 1, {64, 64}}, {0, 0, true, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{} {}", c.width, c.height, c.mipChain ? "with a chain" : "without"));
        const Texture2D texture(c.width, c.height, TextureFormat::RGBA8, c.mipChain);
        EXPECT_EQ(texture.MipCount(), c.levels);
        EXPECT_EQ(texture.MipSize(c.levels - 1), c.last);
        const Vector2Int last = texture.MipSize(c.levels - 1);
        EXPECT_EQ(texture.MipBytes(c.levels - 1).size(), size_t(last.x) * size_t(last.y) * 4);
        // One past the end and -1 are the nearest indices outside the chain on either side.
        EXPECT_TRUE(texture.MipBytes(c.levels).empty());
        EXPECT_TRUE(texture.MipBytes(-1).empty());
        EXPECT_EQ(texture.MipSize(c.levels), Vector2Int(0, 0));
    }
}

TEST(TextureMips, EachLevelAveragesTheOneAboveAndFollowsEdits) {
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGB8, TextureFormat::R8}) {
        SCOPED_TRACE(int(format));
        Texture2D texture(4, 2, format, true);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x)
                texture.SetPixel(x, y, Color{0.1f * float(x + 4 * y), 0.5f, 1.0f, 0.25f * float(x)});
        }
        ASSERT_EQ(texture.MipCount(), 3);
        EXPECT_EQ(texture.MipSize(1), Vector2Int(2, 1));
        for (int level = 1; level < texture.MipCount(); ++level) {
            const Vector2Int size = texture.MipSize(level), above = texture.MipSize(level - 1);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // The expected average comes from the stored texels of the level above, not
                    // from the colours written, so it holds for formats that keep fewer channels.
                    Color sum{0, 0, 0, 0};
                    for (const auto& [dx, dy] :
                         {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                        // A side of 1 has no second row or column, so the edge texel counts twice.
                        // Going from 2x1 to 1x1, row 1 is clamped to row 0 and the sum is still
                        // divided by 4.
                        sum = sum + texture.GetMipPixel(level - 1, std::min(2 * x + dx, above.x - 1),
                                                        std::min(2 * y + dy, above.y - 1));
                    }
                    const Color seen = texture.GetMipPixel(level, x, y), wanted = sum / 4.0f;
                    // One step of an 8-bit channel is allowed for rounding.
                    EXPECT_NEAR(seen.r, wanted.r, 1.0f / 255.0f);
                    EXPECT_NEAR(seen.g, wanted.g, 1.0f / 255.0f);
                    EXPECT_NEAR(seen.b, wanted.b, 1.0f / 255.0f);
                    EXPECT_NEAR(seen.a, wanted.a, 1.0f / 255.0f);
                }
            }
        }
        // A level read before an edit is not served stale after it.
        const Color before = texture.GetMipPixel(2, 0, 0);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, kBlack);
        }
        EXPECT_NE(texture.GetMipPixel(2, 0, 0), before);
        EXPECT_EQ(texture.GetMipPixel(2, 0, 0).r, 0.0f);
        // Level 2 is a single texel, so x = 1 lies outside it and reads as clear.
        EXPECT_EQ(texture.GetMipPixel(2, 1, 0), kClear);
    }
}

TEST(TextureMips, MovingKeepsTheChain) {
    // The temporary shared pointer lives until the end of this statement, so its texture is still
    // there while being moved from.
    Texture2D moved(std::move(*Checker(8, true)));
    EXPECT_TRUE(moved.HasMipChain());
    EXPECT_EQ(moved.MipCount(), 4);
    // Level 3 of an 8x8 chain is its one last texel, half red and half green.
    EXPECT_NEAR(moved.GetMipPixel(3, 0, 0).r, 0.5f, 1.0f / 255.0f);
}

// A one-texel checker drawn four times smaller: with the chain the picture is its average, without it each
// pixel lands on one texel.
TEST_F(GlTest, MinifiedTextureSamplesItsChain) {
    LogWatch log;
    // The view is 2 units high on 320 pixels, so 0.1 units cover 16 pixels, and 64 texels across
    // them make the reduction fourfold.
    const Mesh quad = Primitives::Quad({0.1f, 0.1f});
    for (const bool mipChain : {true, false}) {
        SCOPED_TRACE(mipChain ? "with a chain" : "without");
        const auto picture = Checker(64, mipChain);
        Material m(LoadShader("unlit"));
        m.SetMainTexture(picture);
        CameraFrame camera = CameraAt({0.0f, 0.0f, -2.0f});
        camera.orthographic = true;
        camera.orthographicSize = 1.0f;
        camera.items.push_back({&quad, &m});
        renderer->Render({{camera}});
        const PixelImage image = renderer->ReadPixels();
        const Color seen = image.Pixel(image.width / 2, image.height / 2);
        if (mipChain) {
            EXPECT_NEAR(seen.r, 0.5f, 0.05f);
            EXPECT_NEAR(seen.g, 0.5f, 0.05f);
        } else {
            // Which of the two colours the centre pixel hits does not matter, only that it is one
            // of them unmixed.
            EXPECT_NEAR(std::max(seen.r, seen.g), 1.0f, 0.02f);
            EXPECT_NEAR(std::min(seen.r, seen.g), 0.0f, 0.02f);
        }
    }
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace engine
