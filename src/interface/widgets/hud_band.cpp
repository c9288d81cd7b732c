#include "interface/widgets/hud_band.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/world/world.h"

DESCRIBE(HudBand, engine::Component) {}

DESCRIBE(HudBandLabelFade, engine::Component) { FIELDS(Group, Label, FadeHeight, FarFadeStart, FarFadeEnd); }

namespace {

// The share of FadeHeight over which a label gives way to a banner across the middle of the screen.
constexpr float kBannerFadeShare = 0.2f;

struct HudBandStatics {
    std::vector<engine::Ref<HudBand>> shown;  // in the order they were shown
};

HudBandStatics& Statics() { return engine::World::Current().Statics<HudBandStatics>(); }

}  // namespace

const std::vector<engine::Ref<HudBand>>& HudBand::Shown() { return Statics().shown; }

void HudBand::Enabled() { Statics().shown.push_back(this); }

void HudBand::Disabled() {
    std::erase_if(Statics().shown, [this](const auto& band) { return band.Get() == this; });
}

float HudBand::LowerEdge() const {
    float lowest = 1e30f;
    for (const auto& corner : GetComponent<engine::RectTransform>()->WorldCorners())
        lowest = std::min(lowest, corner.y);
    return lowest;
}

float HudBand::UpperEdge() const {
    float highest = -1e30f;
    for (const auto& corner : GetComponent<engine::RectTransform>()->WorldCorners())
        highest = std::max(highest, corner.y);
    return highest;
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
    // A label on an overlay canvas, as the bands are, stands in screen pixels already.
    const auto* canvas = Label->GetComponentInParent<engine::Canvas>();
    const bool onOverlay = canvas && canvas->Mode() == engine::Canvas::RenderMode::Overlay;
    engine::Camera* camera = onOverlay ? nullptr : ViewingCamera();
    if (!camera && !onOverlay) {
        Group->SetAlpha(1.0f);
        return;
    }
    float alpha = 1.0f;
    if (camera && FarFadeEnd > FarFadeStart) {
        const float distance = glm::length(Label->Position() - camera->GetTransform().Position());
        alpha = std::clamp((FarFadeEnd - distance) / (FarFadeEnd - FarFadeStart), 0.0f, 1.0f);
    }
    Group->SetAlpha(std::min(alpha, BandAlpha(camera)));
}

float HudBandLabelFade::BandAlpha(engine::Camera* camera) {
    const std::vector<engine::Ref<HudBand>>& bands = HudBand::Shown();
    if (bands.empty()) return 1.0f;
    const engine::Input& input = engine::World::Current().GetInput();
    const engine::Vector2Int screen{input.ScreenWidth(), input.ScreenHeight()};
    float lowest = 1e30f;
    float highest = -1e30f;
    bool inFront = true;
    for (const auto& corner : Label->WorldCorners()) {
        const engine::Vector3 point = camera ? camera->WorldToScreenPoint(corner, screen) : corner;
        inFront = inFront && (!camera || point.z > 0.0f);
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
    }
    // Behind the camera it is not on the screen at all.
    if (!inFront) return 1.0f;
    const float fade = std::max(FadeHeight * static_cast<float>(screen.y) / 1920.0f, 1.0f);
    float alpha = 1.0f;
    for (const engine::Ref<HudBand>& band : bands) {
        if (!band) continue;
        const float below = band->LowerEdge() - highest;
        // A band at the top of the screen has no above: a label leaving the screen through it stays gone.
        // A banner across the middle has the world on both sides, and labels close to it are the ones a
        // player reads (a reward just below it), so they give way only as they reach it.
        const bool atTop = band->UpperEdge() >= static_cast<float>(screen.y) - 0.5f;
        const float above = atTop ? -fade : lowest - band->UpperEdge();
        const float margin = atTop ? fade : std::max(fade * kBannerFadeShare, 1.0f);
        alpha = std::min(alpha, std::clamp(std::max(below, above) / margin, 0.0f, 1.0f));
    }
    return alpha;
}
