// What a cylinder drawing and its tool show, drawn by the real renderer: the stamp wraps round u only, covers
// all of v on request, leaves every other texel alone, and the tool shows twice its tint.
#include "geometry/painting/draw_on_cylinder.h"
#include "painting_drawing_fixture.h"

using engine::Color;
using engine::Material;
using engine::PixelImage;

namespace {

// Holds a DrawOnCylinder with a 40 by 40 texture, so one texel is 0.025 wide in u and v and the
// brush scale of 0.1 equals four texels.
class DrawOnCylinderDrawing : public PaintingDrawing {
protected:
    void SetUp() override {
        PaintingDrawing::SetUp();
        // When the base set-up skips it returns before making the world, so going on would
        // dereference a null pointer.
        if (IsSkipped()) return;
        drawing = &world->Spawn<DrawOnCylinder>("Drawing");
        drawing->RTMeshMaterial = &Made("unlit");
        drawing->RTMaterial = &Made("cylinder_brush");
        drawing->Resolution = 40;
        drawing->BrushScale = 0.1f;
        // Materials, resolution and scale are set before this first frame, because the tests read
        // RT() straight afterwards.
        world->Frame();
    }

    DrawOnCylinder* drawing = nullptr;
};

}  // namespace

TEST_F(DrawOnCylinderDrawing, StampWrapsRoundUOnlyAndLeavesTheRestAlone) {
    const struct {
        const char* name;
        engine::Vector2 uv;
        bool wrapU, wholeV;
        engine::Vector2 painted, untouched;
    } cases[] = {
        {"inside", {0.25f, 0.75f}, true, false, {0.25f, 0.75f}, {0.75f, 0.25f}},
        {"round the seam", {0.975f, 0.5f}, true, false, {0.01f, 0.5f}, {0.5f, 0.5f}},
        {"clipped at the seam", {0.975f, 0.5f}, false, false, {0.95f, 0.5f}, {0.03f, 0.5f}},
        {"v never wraps", {0.5f, 0.975f}, true, false, {0.5f, 0.95f}, {0.5f, 0.03f}},
        {"down the whole of v", {0.5f, 0.5f}, true, true, {0.5f, 0.02f}, {0.1f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawing->ShouldWrapUV = c.wrapU;
        drawing->ShouldRepeatY = c.wholeV;
        // Wipes the stamp of the case before; the picture read next is the baseline for the texel
        // comparison.
        drawing->ClearTexture();
        const PixelImage before = renderer->ReadPixels(drawing->RT().get());
        drawing->PaintAt(c.uv);
        const PixelImage image = renderer->ReadPixels(drawing->RT().get());
        ExpectColor(At(image, c.painted.x, c.painted.y), drawing->PaintColor);
        ExpectColor(At(image, c.untouched.x, c.untouched.y), engine::kWhite);
        // Away from the stamp the texels come back bit for bit, or many stamps would blur the drawing.
        int changedFarAway = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Four bytes a texel, row by row: x 3, y 2 at width 40 starts at byte (80 + 3) * 4
                // = 332.
                const size_t i = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
                const bool same =
                    std::equal(image.rgba.begin() + i, image.rgba.begin() + i + 4, before.rgba.begin() + i);
                // Measured from the texel's centre, so column 0 lies at u 0.0125.
                const float du = std::abs((float(x) + 0.5f) / float(image.width) - c.uv.x);
                const float dv = std::abs((float(y) + 0.5f) / float(image.height) - c.uv.y);
                // Distance in u goes round the seam: from 0.975 to 0.0125 it is 1 - 0.9625 =
                // 0.0375, which is near. That holds for the clipped case too, so there only the
                // untouched sample at u 0.03 shows that nothing crossed. With wholeV the entire
                // column counts as near.
                const bool far = std::min(du, 1.0f - du) > 0.1f && (c.wholeV || dv > 0.1f);
                changedFarAway += far && !same;
            }
        }
        EXPECT_EQ(changedFarAway, 0);
    }
}

TEST_F(DrawOnCylinderDrawing, ToolShowsTwiceItsTint) {
    Material& tool = Made("tinted_tool");
    drawing->ToolMaterial = &tool;
    drawing->SetPaintColor({1.0f, 0.5f, 0.0f, 1.0f});
    auto target = passes().GetTemporary(8, 8);
    auto previous = passes().ActiveTarget();
    passes().SetActiveTarget(target);
    passes().ClearActive({0.0f, 0.0f, 0.0f, 0.0f});
    passes().DrawQuadOnActive(tool);
    // The earlier target goes back before the temporary is released, so a pooled texture is not
    // left active.
    passes().SetActiveTarget(std::move(previous));
    ExpectColor(renderer->ReadPixels(target.get()).Pixel(4, 4), {1.0f, 0.5f, 0.0f, 1.0f});
    passes().ReleaseTemporary(std::move(target));
}
