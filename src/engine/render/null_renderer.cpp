/*
 * Provides a renderer that plans each frame through PlanFrame and returns its statistics, while
 * copies do nothing and pixel reads give an empty image. Callers can ask DrawsPixels before they
 * rely on image contents.
 */
#include "engine/render/frame_plan.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Used headless: everything a frame decides, without pixels.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vector2Int size) : _size(size) {}

    FrameStats Render(const Frame& frame) override { return PlanFrame(frame, _size, _faults).stats; }
    void Blit(const Texture*, RenderTexture*, const Material&) override {}
    PixelImage ReadPixels(const RenderTexture*) override { return {}; }
    bool DrawsPixels() const override { return false; }

private:
    // Fixed at construction; every frame is planned for this size.
    Vector2Int _size;
    // Kept as a member so that each PlanFrame call receives the same record as the frame before.
    DrawFaultRecord _faults;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateNull(Vector2Int windowSize) {
    return std::make_unique<NullRenderer>(windowSize);
}

}  // namespace engine
