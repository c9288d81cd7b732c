// Turns the world's cameras, mesh renderers, light and settings into frames, and tells objects when they
// come into and go out of every camera's view.
#pragma once

#include <vector>

#include "engine/object/world_service.h"
#include "engine/ref/ref.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer;
class Transform;

class SceneRenderer : public WorldService {
public:
    explicit SceneRenderer(WorldBase& world) : _world(world) {}

    // Cameras by the order the world finds them (the renderer sorts them by depth), each with every active
    // mesh, sprite, line and trail renderer, the first active light and the first active render settings;
    // then the interface's canvases.
    Frame BuildFrame();
    // Builds the frame, draws it with `renderer` (the null one when headless), then sends BecameVisible and
    // BecameInvisible to every component of an object whose renderer changed. A renderer that is disabled,
    // deactivated or left without a mesh counts as out of view.
    FrameStats Render(Renderer& renderer);
    // Without a renderer the same callbacks come at each frame's end, from each enabled camera's frustum
    // and culling mask against the mesh renderers' bounds; a frame that was rendered keeps what it saw.
    void EndFrame() override;
    // World-space lines drawn over the next frame by every camera, then forgotten: the debug overlay's.
    void AddLine(const Vector3& from, const Vector3& to, const Color& color);
    // The same, drawn by every frame until `seconds` of game time have passed.
    void AddLine(const Vector3& from, const Vector3& to, const Color& color, float seconds);
    // The timed lines still showing.
    size_t TimedLineCount() const { return _timedLines.size(); }

private:
    struct Source {
        MeshRenderer* renderer;
        size_t firstItem;
        size_t itemCount;
    };

    // Sends the callbacks for the change from the last seen set to `nowVisible`.
    void Notify(std::vector<Ref<MeshRenderer>> nowVisible);
    std::vector<Ref<MeshRenderer>> SeenWithoutRenderer();

    // A renderer's world bounds as last computed, kept while its transform and mesh bounds are unchanged;
    // found by the renderer's slot in the object table, so a reused slot is told apart by its generation.
    struct WorldBounds {
        uint32_t generation = 0;
        uint32_t changes = 0;
        const Transform* transform = nullptr;
        Bounds local;
        Bounds world;
        bool finite = false;
    };
    const WorldBounds& BoundsOf(const MeshRenderer& renderer, const Mesh& mesh);

    WorldBase& _world;
    bool _rendered = false;        // since the last frame's end
    std::vector<Source> _sources;  // of the last frame built, in item order
    std::vector<Ref<MeshRenderer>> _visible;
    std::vector<WorldBounds> _worldBounds;
    std::vector<Line> _lines;
    struct TimedLine {
        Line line;
        double until = 0.0;  // game time
    };
    std::vector<TimedLine> _timedLines;
};

}  // namespace engine
