/*
 * Gathers what a world shows into a Frame, has a Renderer draw it, and tells components when their
 * mesh renderer comes into or goes out of view. BuildFrame makes one list of items, copies it to
 * each enabled camera and notes in _sources which items belong to which MeshRenderer. Render uses
 * those ranges to read the renderer's visibility results and passes them to Notify. EndFrame
 * closes the frame and, if Render did not run in it, works out visibility from the camera frusta
 * instead.
 */
#include "engine/world/scene_renderer.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/gui/gui_service.h"
#include "engine/input/input.h"
#include "engine/object/component_lookup.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_renderer.h"
#include "engine/world/world.h"

namespace engine {

REGISTER_WORLD_SERVICE(SceneRenderer);

// Mesh renderers must go first and nothing may be inserted before them, because _sources refers to
// items by index.
Frame SceneRenderer::BuildFrame() {
    std::vector<DrawItem> items;
    _sources.clear();
    for (MeshRenderer* renderer : _world.FindAll<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        const auto* filter = FindComponent<MeshFilter>(renderer->GetGameObject());
        const Mesh* mesh = filter ? filter->Mesh().Get() : nullptr;
        if (!mesh) continue;
        // Marks where this renderer's items begin. With 5 items already listed and two submeshes
        // added, its range starts at 5 and holds 2.
        const Source source{renderer, items.size(), 0};
        const Matrix4& world = renderer->GetTransform().LocalToWorld();
        const auto& materials = renderer->Materials();
        // A submesh is drawn only if it has a material: three submeshes with two materials give at
        // most two items.
        for (int submesh = 0; submesh < mesh->SubmeshCount() && submesh < int(materials.size()); ++submesh) {
            const Material* material = materials[size_t(submesh)].Get();
            if (!material) continue;
            items.push_back({mesh, material, submesh, world, renderer->GetGameObject().Layer(),
                             renderer->CastShadows(), renderer->ReceiveShadows(), renderer->SortingOrder()});
        }
        _sources.push_back({source.renderer, source.firstItem, items.size() - source.firstItem});
    }

    // Ribbons turn towards the first camera; others see them at a slant.
    const std::vector<Camera*> cameras = _world.FindAll<Camera>();
    // With no enabled camera the viewer stays at the origin, unrotated.
    Vector3 viewer(0.0f);
    Quaternion viewerRotation = kIdentity;
    for (Camera* camera : cameras) {
        if (camera->IsEnabled()) {
            viewer = camera->GetTransform().Position();
            viewerRotation = camera->GetTransform().Rotation();
            break;
        }
    }
    DrawItem item;
    for (SpriteRenderer* sprite : _world.FindAll<SpriteRenderer>()) {
        if (sprite->IsEnabled() && sprite->Fill(item)) items.push_back(item);
    }
    for (LineRenderer* line : _world.FindAll<LineRenderer>()) {
        if (line->IsEnabled() && line->Fill(item, viewer)) items.push_back(item);
    }
    for (TrailRenderer* trail : _world.FindAll<TrailRenderer>()) {
        if (trail->IsEnabled() && trail->Fill(item, viewer)) items.push_back(item);
    }
    for (ParticleSystem* particles : _world.FindAll<ParticleSystem>()) {
        if (particles->IsEnabled() && particles->Fill(item, viewer, viewerRotation)) items.push_back(item);
    }
    for (SkinnedMeshRenderer* skinned : _world.FindAll<SkinnedMeshRenderer>()) {
        if (skinned->IsEnabled()) skinned->Fill(items);
    }

    // The first enabled RenderSettings wins; without one the defaults hold. The light below is
    // chosen the same way, but is off when none is found.
    FrameSettings settings;
    for (RenderSettings* found : _world.FindAll<RenderSettings>()) {
        if (found->IsEnabled()) {
            settings = found->Settings();
            break;
        }
    }
    DirectionalLight light;
    light.enabled = false;
    for (Light* found : _world.FindAll<Light>()) {
        if (found->IsEnabled()) {
            light = found->Frame();
            break;
        }
    }

    // These join _lines before the cameras copy it, so every view shows them.
    if (_world.OverlayShown()) {
        for (const Overlay::Line& line : _world.CollectOverlay().Lines())
            AddLine(line.from, line.to, line.color);
    }
    Frame frame;
    for (Camera* camera : cameras) {
        if (!camera->IsEnabled()) continue;
        CameraFrame view = camera->Frame();
        ImageEffectChain::Attach(*camera, view);
        view.settings = settings;
        view.light = light;
        view.items = items;
        view.lines = _lines;
        for (const TimedLine& timed : _timedLines) view.lines.push_back(timed.line);
        frame.cameras.push_back(std::move(view));
    }
    // Follows the camera loop because world canvases add their items to the cameras already in the
    // frame.
    AppendInterface(_world, frame);
    if (auto* gui = _world.Service<GuiService>()) gui->AppendTo(frame);
    return frame;
}

void SceneRenderer::AddLine(const Vector3& from, const Vector3& to, const Color& color) {
    _lines.push_back({from, to, color});
}

// Stays in each frame until its time is up: added at 10 with 2 seconds, it is dropped by the first
// EndFrame at 12 or later.
void SceneRenderer::AddLine(const Vector3& from, const Vector3& to, const Color& color, float seconds) {
    _timedLines.push_back({{from, to, color}, _world.GetClock().PreciseNow() + seconds});
}

FrameStats SceneRenderer::Render(Renderer& renderer) {
    const Frame frame = BuildFrame();
    // The frame holds its own copies by now, so the one-frame lines can go.
    _lines.clear();
    FrameStats stats = renderer.Render(frame);

    std::vector<Ref<MeshRenderer>> nowVisible;
    // A renderer counts as seen when at least one camera saw at least one of its items. One
    // without items is never seen.
    for (const Source& source : _sources) {
        bool seen = false;
        for (const auto& camera : stats.visible) {
            for (size_t i = source.firstItem; i < source.firstItem + source.itemCount && !seen; ++i) {
                seen = camera[i];
            }
        }
        if (seen) nowVisible.emplace_back(source.renderer);
    }
    Notify(std::move(nowVisible));
    _rendered = true;
    return stats;
}

void SceneRenderer::EndFrame() {
    const double now = _world.GetClock().PreciseNow();
    std::erase_if(_timedLines, [now](const TimedLine& timed) { return timed.until <= now; });
    // Visibility callbacks thus arrive in a frame without drawing too.
    if (!_rendered) Notify(SeenWithoutRenderer());
    _rendered = false;
}

// Applies BuildFrame's conditions for mesh renderers (enabled, with a mesh and at least one
// material), then tests the bounds against each camera.
std::vector<Ref<MeshRenderer>> SceneRenderer::SeenWithoutRenderer() {
    struct View {
        Frustum frustum;
        uint32_t cullingMask;
    };
    std::vector<View> views;
    const Vector2Int screen(_world.GetInput().ScreenWidth(), _world.GetInput().ScreenHeight());
    for (Camera* camera : _world.FindAll<Camera>()) {
        if (!camera->IsEnabled()) continue;
        const CameraFrame frame = camera->Frame();
        views.push_back({Frustum(ProjectionMatrix(frame, ViewportAspect(frame, screen)) * ViewMatrix(frame)),
                         frame.cullingMask});
    }
    std::vector<Ref<MeshRenderer>> seen;
    if (views.empty()) return seen;
    // The union of all masks rejects hidden layers early: masks 0001 and 0100 give 0101, so layer
    // 1 is skipped without computing bounds.
    uint32_t anyMask = 0;
    for (const View& view : views) anyMask |= view.cullingMask;
    // The list holds MeshRenderers and their derived types only, so a static cast is exact.
    for (Component* component : _world.FindAll(TypeOf<MeshRenderer>())) {
        auto* renderer = static_cast<MeshRenderer*>(component);
        if (!renderer->IsEnabled()) continue;
        const int layer = renderer->GetGameObject().Layer();
        // The range test comes first, since shifting a 32-bit mask by a negative amount or by 32
        // and more is undefined.
        if (layer < 0 || layer >= 32 || !((anyMask >> layer) & 1u)) continue;
        const auto* filter = FindComponent<MeshFilter>(renderer->GetGameObject());
        const Mesh* mesh = filter ? filter->Mesh().Get() : nullptr;
        if (!mesh) continue;
        const auto& materials = renderer->Materials();
        bool drawn = false;
        for (int submesh = 0; submesh < mesh->SubmeshCount() && submesh < int(materials.size()); ++submesh)
            drawn = drawn || materials[size_t(submesh)].Get() != nullptr;
        if (!drawn) continue;
        const WorldBounds& bounds = BoundsOf(*renderer, *mesh);
        if (!bounds.finite) continue;
        // One camera has to pass both tests; the layer of one and the frustum of another do not
        // add up.
        const bool inView = std::any_of(views.begin(), views.end(), [&](const View& view) {
            return ((view.cullingMask >> layer) & 1u) && view.frustum.Intersects(bounds.world);
        });
        if (inView) seen.emplace_back(renderer);
    }
    return seen;
}

// World bounds are cached in a slot per object index and computed again only when something they
// depend on has changed. The reference holds until a later call enlarges _worldBounds, so use it
// before asking for another renderer.
const SceneRenderer::WorldBounds& SceneRenderer::BoundsOf(const MeshRenderer& renderer, const Mesh& mesh) {
    const ObjectId id = renderer.Id();
    if (id.index >= _worldBounds.size()) _worldBounds.resize(size_t(id.index) + 1);
    WorldBounds& cached = _worldBounds[id.index];
    const Transform& transform = renderer.GetTransform();
    const Bounds& local = mesh.GetBounds();
    // The generation tells a new object from an earlier one that had the same index; the change
    // count catches a moved transform, and the local bounds a changed mesh.
    if (cached.generation == id.generation && cached.transform == &transform &&
        cached.changes == transform.ChangeCount() && cached.local.center == local.center &&
        cached.local.extents == local.extents) {
        return cached;
    }
    cached.generation = id.generation;
    cached.transform = &transform;
    cached.changes = transform.ChangeCount();
    cached.local = local;
    cached.world = TransformBounds(local, transform.LocalToWorld());
    const Vector3 &c = cached.world.center, &e = cached.world.extents;
    // One sum tests all six values, as an infinity or NaN in any of them makes the sum non-finite.
    cached.finite = std::isfinite(c.x + c.y + c.z + e.x + e.y + e.z);
    return cached;
}

void SceneRenderer::Notify(std::vector<Ref<MeshRenderer>> nowVisible) {
    // A renderer's flag is set exactly while it is in _visible, so the flags tell the changes apart without
    // searching one list for each item of the other.
    std::vector<Ref<MeshRenderer>> appeared;
    // Has to run before the flags are cleared, while they still describe the previous frame.
    for (const Ref<MeshRenderer>& now : nowVisible) {
        if (!now->_visible) appeared.push_back(now);
    }
    for (const Ref<MeshRenderer>& was : _visible) {
        if (MeshRenderer* renderer = was.Get()) renderer->_visible = false;
    }
    // After this the flags describe the new set, so an old entry without a flag has vanished. With
    // A and B visible before and B and C now, C has appeared, A has vanished and B hears nothing.
    for (const Ref<MeshRenderer>& now : nowVisible) now->_visible = true;
    std::vector<Ref<MeshRenderer>> vanished;
    for (const Ref<MeshRenderer>& was : _visible) {
        const MeshRenderer* renderer = was.Get();
        if (renderer && !renderer->IsDestroying() && !renderer->_visible) vanished.push_back(was);
    }
    // Flags and list are both up to date before the first callback runs.
    _visible = std::move(nowVisible);

    const auto tell = [&](MeshRenderer& renderer, bool visible) {
        // A callback may add or destroy components: call those there were when the change was seen.
        const auto components = renderer.GetGameObject().Components();
        std::vector<Ref<Component>> listeners(components.begin(), components.end());
        for (const Ref<Component>& listener : listeners) {
            Component* component = listener.Get();
            if (!component || component->IsDestroying()) continue;
            _world.Guard(component,
                         [&] { visible ? component->BecameVisible() : component->BecameInvisible(); });
        }
    };
    // Those gone are told before those shown. Each reference is looked up again, as an earlier
    // callback may have destroyed its renderer.
    for (const Ref<MeshRenderer>& gone : vanished) {
        if (MeshRenderer* renderer = gone.Get()) tell(*renderer, false);
    }
    for (const Ref<MeshRenderer>& shown : appeared) {
        if (MeshRenderer* renderer = shown.Get()) tell(*renderer, true);
    }
}

}  // namespace engine
