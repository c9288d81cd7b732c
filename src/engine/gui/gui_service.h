// Runs the immediate-mode interface: feeds it the pointer, asks every component for its labels and
// buttons after the late ticks, and turns what they drew into overlay triangles.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/world_service.h"
#include "engine/render/frame.h"
#include "engine/ui/ui_renderer.h"

struct ImGuiContext;

namespace engine {

class Texture2D;

class GuiService : public WorldService {
public:
    explicit GuiService(WorldBase& world) : _world(world) {}
    ~GuiService() override;

    // After the other services, so that labels see this frame's layout and motion.
    int Order() const override { return 100; }
    void LateFrame() override;

    // Adds the triangles of the last interface frame after the canvases, so that they lie over them.
    // The meshes stay valid until the next frame of the interface.
    void AppendTo(Frame& frame) const;
    // Triangles drawn in the last interface frame; 0 when no component drew anything.
    size_t TriangleCount() const;

private:
    void Convert();

    WorldBase& _world;
    ImGuiContext* _context = nullptr;  // made when a component first asks to draw
    bool _releaseNext = false;         // a press and release within one frame: the release comes next
    DrawPool _pool;
    std::shared_ptr<Texture2D> _fontTexture;
};

}  // namespace engine
