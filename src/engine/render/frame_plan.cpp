/*
 * Turns a frame's cameras and items into ordered batches that a renderer can draw one after
 * another. For each camera, PlanFrame culls the items, splits them into opaque and transparent,
 * has PlanShadows fit the light's view, and then groups what is left. Overlay items skip culling
 * and sorting. The plan keeps pointers into the frame and to its meshes and materials, so those
 * must outlive it.
 */
#include "engine/render/frame_plan.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/log.h"

namespace engine {
namespace {

// The null checks come first because the later tests, and callers that ask for the render queue,
// dereference these pointers. The record is keyed by mesh and version, so a bad mesh is logged
// once until its version changes, even if several of its submeshes are bad.
bool Drawable(const DrawItem& item, DrawFaultRecord& faults) {
    if (!item.mesh || !item.material || !item.material->GetShader()) return false;
    if (item.mesh->TriangleCount(item.submesh) == 0) return false;
    if (!item.mesh->IndicesValid(item.submesh)) {
        if (faults.emplace(item.mesh, item.mesh->Version()).second) {
            Log::Error(fmt::format("mesh submesh {} has indices outside its {} vertices; not drawn",
                                   item.submesh, item.mesh->VertexCount()));
        }
        return false;
    }
    return true;
}

// A batch has one receiveShadows flag for all its instances, so items that differ in it cannot
// share one. Layer and sorting order are not compared: culling and sorting have used them by then.
bool SameBatch(const Batch& batch, const DrawItem& item, int queue) {
    return batch.mesh == item.mesh && batch.material == item.material && batch.submesh == item.submesh &&
           batch.queue == queue && batch.receiveShadows == item.receiveShadows;
}

Batch Start(const DrawItem& item, int queue, float depth) {
    return {item.mesh, item.material, item.submesh, queue, item.receiveShadows, depth, {item.world}};
}

// Each batch is one call however many instances it holds: three copies of a 12-triangle mesh add 1
// call and 36 triangles.
void Count(const std::vector<Batch>& batches, FrameStats& stats) {
    for (const Batch& b : batches) {
        stats.drawCalls += 1;
        stats.triangles += b.mesh->TriangleCount(b.submesh) * static_cast<int>(b.worlds.size());
    }
}

// Opaque items grouped by what they share, groups ordered by their nearest member.
std::vector<Batch> GroupOpaque(const std::vector<std::pair<const DrawItem*, float>>& items) {
    std::vector<Batch> batches;
    for (const auto& [item, depth] : items) {
        const int queue = item->material->RenderQueue();
        auto it = std::find_if(batches.begin(), batches.end(),
                               [&, drawn = item](const Batch& b) { return SameBatch(b, *drawn, queue); });
        if (it == batches.end()) {
            batches.push_back(Start(*item, queue, depth));
        } else {
            it->worlds.push_back(item->world);
            // The nearest member places the whole batch: with members at depths 9 and 4 it sorts
            // as 4, ahead of a batch at 6 in the same queue.
            it->depth = std::min(it->depth, depth);
        }
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth;
    });
    return batches;
}

// Transparent items by sorting order, then far first; neighbours that share everything still draw together.
std::vector<Batch> OrderTransparent(std::vector<std::pair<const DrawItem*, float>> items) {
    // Stable, so items equal in queue, order and depth keep the frame's item order and do not swap
    // from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        const int qa = a.first->material->RenderQueue(), qb = b.first->material->RenderQueue();
        if (qa != qb) return qa < qb;
        const int oa = a.first->sortingOrder, ob = b.first->sortingOrder;
        return oa != ob ? oa < ob : a.second > b.second;
    });
    std::vector<Batch> batches;
    for (const auto& [item, depth] : items) {
        const int queue = item->material->RenderQueue();
        // Only the last batch may take the item. Joining an earlier one would draw it before items
        // it has to blend over, so A, B, A stays three batches.
        if (!batches.empty() && SameBatch(batches.back(), *item, queue)) {
            batches.back().worlds.push_back(item->world);
        } else {
            batches.push_back(Start(*item, queue, depth));
        }
    }
    return batches;
}

// Works in two passes: the visible receivers give the region the map must cover, then the casters
// are collected against that region. Each early return leaves plan.shadows false.
void PlanShadows(const CameraFrame& camera, CameraPlan& plan, const std::vector<Bounds>& worldBounds,
                 const std::vector<bool>& drawable, const std::vector<bool>& visible) {
    const DirectionalLight& light = camera.light;
    // A zero direction has to stop here, since it cannot be normalized below.
    if (!light.enabled || light.shadowStrength <= 0.0f || glm::length(light.direction) <= 0.0f) return;
    const Bounds reach(plan.position, Vector3(2.0f * light.shadowDistance));
    std::optional<Bounds> region;
    for (size_t i = 0; i < camera.items.size(); ++i) {
        if (!visible[i] || !camera.items[i].receiveShadows || !worldBounds[i].Intersects(reach)) continue;
        // Clipping keeps one huge floor from stretching the map over ground beyond the reach and
        // thinning its detail.
        const Bounds clipped = Bounds::FromMinMax(glm::max(worldBounds[i].Min(), reach.Min()),
                                                  glm::min(worldBounds[i].Max(), reach.Max()));
        if (region)
            region->Encapsulate(clipped);
        else
            region = clipped;
    }
    if (!region) return;

    std::vector<std::pair<const DrawItem*, float>> casters;
    Bounds casterBounds = *region;
    for (size_t i = 0; i < camera.items.size(); ++i) {
        const DrawItem& item = camera.items[i];
        // Tests drawable rather than visible, because an object out of view can still throw a
        // shadow into it. It must precede the queue test, as an undrawable item may have no
        // material.
        if (!drawable[i] || !item.castShadows || item.material->RenderQueue() >= 2500) continue;
        if (!worldBounds[i].Intersects(*region)) continue;
        casterBounds.Encapsulate(worldBounds[i]);
        // All casters get depth 0, so GroupOpaque orders them by queue and then by first
        // appearance.
        casters.emplace_back(&item, 0.0f);
    }
    if (casters.empty()) return;

    const Vector3 dir = glm::normalize(light.direction);
    // The up vector must not be parallel to the light: for a light straight down, kUp would leave
    // the view without a sideways axis.
    const Vector3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
    const float radius = glm::length(casterBounds.extents) + 1.0f;
    const Matrix4 lightView = glm::lookAtLH(region->center - dir * radius, region->center, up);
    // Width and height fit the receiving region; depth covers every caster.
    Vector3 lo(1e30f), hi(-1e30f);
    // The limits start inverted, so the first box replaces them. With depthOnly a box widens z
    // alone, and distant casters do not cost the map resolution.
    const auto grow = [&](const Bounds& b, bool depthOnly) {
        const Bounds inLight = TransformBounds(b, lightView);
        if (!depthOnly) lo = glm::min(lo, inLight.Min()), hi = glm::max(hi, inLight.Max());
        lo.z = std::min(lo.z, inLight.Min().z), hi.z = std::max(hi.z, inLight.Max().z);
    };
    grow(*region, false);
    grow(casterBounds, true);
    const float margin = 0.5f;
    const Matrix4 lightProjection = glm::orthoLH_NO(lo.x - margin, hi.x + margin, lo.y - margin,
                                                    hi.y + margin, lo.z - margin, hi.z + margin);
    plan.shadows = true;
    // Matches the planes above, which lie one margin beyond each end: z from 2 to 12 gives planes
    // at 1.5 and 12.5, a range of 11.
    plan.shadowDepthRange = (hi.z - lo.z) + 2 * margin;
    plan.lightViewProjection = lightProjection * lightView;
    plan.shadowCasters = GroupOpaque(casters);
    for (Batch& b : plan.shadowCasters) b.receiveShadows = false;
}

}  // namespace

FramePlan PlanFrame(const Frame& frame, Vector2Int windowSize, DrawFaultRecord& faults) {
    FramePlan result;
    result.windowSize = windowSize;
    result.stats.visible.resize(frame.cameras.size());
    // Sorts indices instead of cameras because stats.visible is indexed by the frame's own order.
    // Cameras of equal depth keep their list order.
    std::vector<size_t> order(frame.cameras.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frame.cameras[a].depth < frame.cameras[b].depth; });

    for (const size_t c : order) {
        const CameraFrame& camera = frame.cameras[c];
        CameraPlan plan;
        plan.camera = &camera;
        plan.targetSize =
            camera.target ? Vector2Int(camera.target->Width(), camera.target->Height()) : windowSize;
        const Vector4 vp = glm::clamp(camera.viewport, Vector4(0.0f), Vector4(1.0f));
        plan.viewportPixels = Vector4(vp.x * float(plan.targetSize.x), vp.y * float(plan.targetSize.y),
                                      vp.z * float(plan.targetSize.x), vp.w * float(plan.targetSize.y));
        const float aspect = ViewportAspect(camera, windowSize);
        plan.view = ViewMatrix(camera);
        plan.projection = ProjectionMatrix(camera, aspect);
        plan.position = Vector3(camera.cameraToWorld[3]);
        // Built from projection times view, the planes are in world space and can be tested
        // against world bounds directly.
        const Frustum frustum(plan.projection * plan.view);

        const size_t n = camera.items.size();
        std::vector<bool>& visible = result.stats.visible[c];
        visible.assign(n, false);
        std::vector<bool> drawable(n, false);
        std::vector<Bounds> worldBounds(n);
        std::vector<std::pair<const DrawItem*, float>> opaque, transparent;
        for (size_t i = 0; i < n; ++i) {
            const DrawItem& item = camera.items[i];
            if (!item.mesh) continue;
            worldBounds[i] = TransformBounds(item.mesh->GetBounds(), item.world);
            // A non-finite placement would spoil the shadow map's fit for every other item.
            const Vector3 &c = worldBounds[i].center, &e = worldBounds[i].extents;
            // One test covers all six numbers, since an infinity or NaN in any of them makes the
            // sum non-finite. The skipped item stays neither visible nor drawable.
            const bool finite = std::isfinite(c.x + c.y + c.z + e.x + e.y + e.z);
            if (!finite) continue;
            // The range test must come before the shift, as shifting a 32-bit mask by a negative
            // count or by 32 or more is undefined.
            const bool layerOn =
                item.layer >= 0 && item.layer < 32 && ((camera.cullingMask >> item.layer) & 1u);
            visible[i] = layerOn && frustum.Intersects(worldBounds[i]);
            // Runs for culled items too, since they may still cast shadows.
            drawable[i] = Drawable(item, faults);
            if (!visible[i] || !drawable[i]) continue;
            const float depth = (plan.view * Vector4(worldBounds[i].center, 1.0f)).z;
            (item.material->RenderQueue() >= 2500 ? transparent : opaque).emplace_back(&item, depth);
        }
        PlanShadows(camera, plan, worldBounds, drawable, visible);
        plan.batches = GroupOpaque(opaque);
        // Opaque queues are below 2500 and transparent ones are not, so appending keeps the whole
        // list in queue order.
        for (Batch& b : OrderTransparent(std::move(transparent))) plan.batches.push_back(std::move(b));

        Count(plan.shadowCasters, result.stats);
        Count(plan.batches, result.stats);
        if (camera.clear == ClearMode::Sky) result.stats.drawCalls += 1, result.stats.triangles += 2;
        // All of a camera's lines count as one call and add no triangles.
        if (!camera.lines.empty()) result.stats.drawCalls += 1;
        for (const Material* effect : camera.effects) {
            if (effect && effect->GetShader()) result.stats.drawCalls += 1, result.stats.triangles += 2;
        }
        result.cameras.push_back(std::move(plan));
    }

    for (const DrawItem& item : frame.overlay) {
        if (!Drawable(item, faults)) continue;
        const int queue = item.material->RenderQueue();
        // As with transparent items, only neighbours merge, which keeps the list order on screen.
        if (!result.overlay.empty() && SameBatch(result.overlay.back(), item, queue)) {
            result.overlay.back().worlds.push_back(item.world);
        } else {
            result.overlay.push_back(Start(item, queue, 0.0f));
        }
    }
    Count(result.overlay, result.stats);
    return result;
}

}  // namespace engine
