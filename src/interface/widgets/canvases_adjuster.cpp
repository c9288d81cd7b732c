/*
 * Records how each overlay canvas was set up before it is switched to a camera, so that the switch
 * can be undone. ForceCameraRenderMode writes the records and RestoreOriginalRenderModes reads
 * them, both matching them to allCanvases by index. The canvas list is gathered on first use and
 * again once one of its references reads empty; a newly added canvas alone does not cause that.
 */
#include "interface/widgets/canvases_adjuster.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/world/world.h"

using engine::Canvas;
using engine::Ref;

CanvasesAdjuster::Statics& CanvasesAdjuster::State() { return engine::World::Current().Statics<Statics>(); }

std::vector<Ref<Canvas>> CanvasesAdjuster::CombineWith(const std::vector<Ref<Canvas>>& a,
                                                       const std::vector<Ref<Canvas>>& b) {
    std::vector<Ref<Canvas>> joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

void CanvasesAdjuster::SetupIfNecessary() {
    Statics& s = State();
    // The flag, not the size, tells whether a gathering has run, so a scene without canvases is
    // not searched again on each call.
    if (!s.exists ||
        std::any_of(s.allCanvases.begin(), s.allCanvases.end(), [](const Ref<Canvas>& c) { return !c; }))
        Setup();
}

void CanvasesAdjuster::Setup() {
    Statics& s = State();
    std::vector<Ref<Canvas>> all;
    for (engine::GameObject* root : engine::World::Current().ActiveScene().Roots()) {
        std::vector<Ref<Canvas>> own;
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) own.emplace_back(canvas);
        all = CombineWith(all, own);
    }
    s.allCanvases = std::move(all);
    s.exists = true;
}

bool CanvasesAdjuster::AnyOverlayCameras() {
    // Replaces a list that holds an empty reference, which lets the test below dereference each
    // entry.
    SetupIfNecessary();
    const Statics& s = State();
    return std::any_of(s.allCanvases.begin(), s.allCanvases.end(),
                       [](const Ref<Canvas>& c) { return c->Mode() == Canvas::RenderMode::Overlay; });
}

void CanvasesAdjuster::ForceCameraRenderMode(engine::Camera* camera) {
    SetupIfNecessary();
    Statics& s = State();
    const size_t n = s.allCanvases.size();
    // The new records are built beside the old ones, because the loop still reads the old ones to
    // carry them over.
    std::vector<bool> modified(n, false);
    std::vector<Ref<engine::Camera>> cameras(n);
    std::vector<float> distances(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        Canvas& canvas = *s.allCanvases[i];
        if (canvas.Mode() != Canvas::RenderMode::Overlay) {
            // Still switched by an earlier call: its original record stays.
            if (i < s.canvasModified.size() && s.canvasModified[i] &&
                canvas.Mode() == Canvas::RenderMode::Camera) {
                modified[i] = true;
                cameras[i] = s.originalRenderCameras[i];
                distances[i] = s.originalCanvasPlaneDistances[i];
            }
            // A canvas that was not in overlay mode to begin with stays unmarked, so a restore
            // leaves it alone.
            continue;
        }
        modified[i] = true;
        // Both values have to be read before the setters below overwrite them.
        cameras[i] = canvas.GetCamera();
        distances[i] = canvas.PlaneDistance();
        canvas.SetMode(Canvas::RenderMode::Camera);
        // Just beyond the near plane, so the canvas is not clipped: a near clip of 0.3 gives a
        // distance of 0.33.
        canvas.SetPlaneDistance(camera->NearClip() * 1.1f);
        canvas.SetCamera(camera);
    }
    s.canvasModified = std::move(modified);
    s.originalRenderCameras = std::move(cameras);
    s.originalCanvasPlaneDistances = std::move(distances);
}

void CanvasesAdjuster::RestoreOriginalRenderModes() {
    Statics& s = State();
    for (size_t i = 0; i < s.canvasModified.size() && i < s.allCanvases.size(); ++i) {
        // No new gathering happens here, so canvases destroyed since the switch are passed over.
        if (!s.canvasModified[i] || !s.allCanvases[i]) continue;
        Canvas& canvas = *s.allCanvases[i];
        canvas.SetCamera(s.originalRenderCameras[i].Get());
        canvas.SetPlaneDistance(s.originalCanvasPlaneDistances[i]);
        canvas.SetMode(Canvas::RenderMode::Overlay);
    }
}
