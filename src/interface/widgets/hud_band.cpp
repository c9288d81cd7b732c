#include "interface/widgets/hud_band.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/world/world.h"

DESCRIBE(HudBand, engine::Component) {}

DESCRIBE(HudBandLabelFade, engine::Component) { FIELDS(Group, Label, FadeHeight); }

namespace {

struct HudBandStatics {
    engine::Ref<HudBand> shown;
};

HudBandStatics& Statics() { return engine::World::Current().Statics<HudBandStatics>(); }

}  // namespace

HudBand* HudBand::Shown() { return Statics().shown.Get(); }

void HudBand::Enabled() { Statics().shown = this; }

void HudBand::Disabled() {
    if (Statics().shown.Get() == this) Statics().shown = nullptr;
}

float HudBand::LowerEdge() const {
    const auto corners = GetComponent<engine::RectTransform>()->WorldCorners();
    float lowest = corners[0].y;
    for (const auto& corner : corners) lowest = std::min(lowest, corner.y);
    return lowest;
}

void HudBandLabelFade::AuthoringReset() {
    Group = GetComponent<engine::CanvasGroup>();
    Label = GetComponent<engine::RectTransform>();
}

engine::Camera* HudBandLabelFade::ViewingCamera() {
    if (_camera && _camera->IsActiveAndEnabled()) return _camera.Get();
    const auto* canvas = GetComponent<engine::Canvas>();
    _camera = canvas && canvas->GetCamera() ? canvas->GetCamera() : engine::Camera::Main();
    if (!_camera) _camera = engine::FindFirst<engine::Camera>();
    return _camera.Get();
}

void HudBandLabelFade::LateTick() {
    if (!Group || !Label) return;
    const HudBand* band = HudBand::Shown();
    engine::Camera* camera = band ? ViewingCamera() : nullptr;
    if (!camera) {
        Group->SetAlpha(1.0f);
        return;
    }
    const engine::Input& input = engine::World::Current().GetInput();
    const engine::Vector2Int screen{input.ScreenWidth(), input.ScreenHeight()};
    float highest = -1e30f;
    bool inFront = true;
    for (const auto& corner : Label->WorldCorners()) {
        const engine::Vector3 point = camera->WorldToScreenPoint(corner, screen);
        inFront = inFront && point.z > 0.0f;
        highest = std::max(highest, point.y);
    }
    // Behind the camera it is not on the screen at all.
    if (!inFront) {
        Group->SetAlpha(1.0f);
        return;
    }
    const float fade = std::max(FadeHeight * static_cast<float>(screen.y) / 1920.0f, 1.0f);
    Group->SetAlpha(std::clamp((band->LowerEdge() - highest) / fade, 0.0f, 1.0f));
}
