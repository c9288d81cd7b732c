// What the painters' drawing tests share: a real world whose texture passes draw with the test renderer, and
// a look at the texels a painter leaves.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shader.h"
#include "engine/render/texture_passes.h"
#include "support/test_world.h"

class PaintingDrawing : public engine::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        world = std::make_unique<TestWorld>();
        passes().SetRenderer(renderer.get());
    }
    void TearDown() override {
        if (world) passes().SetRenderer(nullptr);
        world.reset();
    }
    engine::TexturePasses& passes() { return *(*world)->Service<engine::TexturePasses>(); }
    engine::Material& Made(const char* shader) {
        return (*world)->CreateAsset<engine::Material>(engine::Material(engine::FindShader(shader)));
    }
    // The texel at (u, v), v up from the bottom row.
    static engine::Color At(const engine::PixelImage& image, float u, float v) {
        return image.Pixel(int(u * float(image.width)), int(v * float(image.height)));
    }
    static void ExpectColor(const engine::Color& seen, const engine::Color& wanted) {
        constexpr float kTolerance = 1.5f / 255.0f;
        EXPECT_NEAR(seen.r, wanted.r, kTolerance);
        EXPECT_NEAR(seen.g, wanted.g, kTolerance);
        EXPECT_NEAR(seen.b, wanted.b, kTolerance);
        EXPECT_NEAR(seen.a, wanted.a, kTolerance);
    }

    std::unique_ptr<TestWorld> world;
};
