// What a painter leaves in its texture, drawn by the real renderer.
#include "geometry/painting/uv_painting_controller.h"
#include "painting_drawing_fixture.h"

using engine::Color;
using engine::Material;
using engine::PixelImage;

namespace {

// Leaves the first frame to the tests, so that they can still change fields such as ClearColor
// before the painter makes and clears its texture.
class UVPaintingDrawing : public PaintingDrawing {
protected:
    void SetUp() override {
        PaintingDrawing::SetUp();
        if (IsSkipped()) return;
        painter = &world->Spawn<UVPaintingController>("Ground");
        painter->RTMeshMaterial = &Made("unlit");
        painter->RTMaterial = &Made("uv_brush");
        // A texel is 1/40 = 0.025 wide, the distance from the stamps at 0.975 to the edge.
        painter->ResolutionX = painter->ResolutionY = 40;
    }
    // Needs an existing texture, so a frame or a ClearTexture has to come first.
    PixelImage Picture() { return renderer->ReadPixels(painter->RT().get()); }

    UVPaintingController* painter = nullptr;
};

}  // namespace

TEST_F(UVPaintingDrawing, ClearShowsTheInitialImageAndFillCoversEveryTexel) {
    Material& initial = Made("unlit");
    initial.SetMainColor({0.0f, 0.5f, 0.0f, 1.0f});
    painter->ClearColor = {0.2f, 0.2f, 0.2f, 1.0f};
    world->Frame();
    ExpectColor(At(Picture(), 0.5f, 0.5f), painter->ClearColor);

    painter->InitialTextureMaterial = &initial;
    painter->ClearTexture();
    ExpectColor(At(Picture(), 0.1f, 0.9f), {0.0f, 0.5f, 0.0f, 1.0f});

    painter->PaintColor = {1.0f, 0.0f, 1.0f, 0.4f};
    // Filling replaces the texels instead of mixing: the green image is gone and the paint's 0.4
    // alpha is stored as it is.
    painter->FillTexture();
    const PixelImage image = Picture();
    int wrong = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.Pixel(x, y);
            // Adds up the errors of all four channels; 0.02 in total is about five steps of an
            // 8-bit channel, which leaves room for rounding only.
            wrong +=
                std::abs(c.r - 1.0f) + std::abs(c.g) + std::abs(c.b - 1.0f) + std::abs(c.a - 0.4f) > 0.02f;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(UVPaintingDrawing, StampLandsAtItsCoordinatesAndWrapsOnlyWhereAllowed) {
    const struct {
        const char* name;
        engine::Vector2 uv;
        bool wrapX, wholeY;
        // One point the stamp must cover and one it must not. The third case keeps the second
        // one's stamp but turns wrapping off, so u 0.03 changes from painted to untouched.
        engine::Vector2 painted, untouched;
    } cases[] = {
        {"inside", {0.25f, 0.75f}, true, false, {0.25f, 0.75f}, {0.75f, 0.25f}},
        {"across the right edge", {0.975f, 0.5f}, true, false, {0.03f, 0.5f}, {0.5f, 0.5f}},
        {"clipped at the right edge", {0.975f, 0.5f}, false, false, {0.95f, 0.5f}, {0.03f, 0.5f}},
        {"down the whole of v", {0.5f, 0.5f}, true, true, {0.5f, 0.02f}, {0.1f, 0.5f}},
    };
    world->Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        painter->WrapUVX = c.wrapX;
        painter->PaintOnWholeY = c.wholeY;
        // Assigned directly because SetPaintColor would replace the alpha; at alpha 1 the stamp
        // hides the white beneath.
        painter->PaintColor = {1.0f, 0.0f, 0.0f, 1.0f};
        // Each case starts from a white texture, or the untouched point could carry an earlier
        // stamp.
        painter->ClearTexture();
        painter->PaintOnUV(c.uv);
        const PixelImage image = Picture();
        ExpectColor(At(image, c.painted.x, c.painted.y), {1.0f, 0.0f, 0.0f, 1.0f});
        ExpectColor(At(image, c.untouched.x, c.untouched.y), engine::kWhite);
    }

    // Half the paint's alpha mixes half the colour in.
    painter->WrapUVX = true;
    painter->PaintOnWholeY = false;
    // The alpha of 1 gives way to the preset, 0.5 by default. Over white, red and green become 1 +
    // (0 - 1) * 0.5 = 0.5, and blue stays 1.
    painter->SetPaintColor({0.0f, 0.0f, 1.0f, 1.0f});
    painter->ClearTexture();
    painter->PaintOnUV({0.5f, 0.5f});
    ExpectColor(At(Picture(), 0.5f, 0.5f), {0.5f, 0.5f, 1.0f, 1.0f});
}
