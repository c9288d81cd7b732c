// The band at the top of the screen where the HUD stands (and the end screens' banners), and the world labels
// that give way to it: a label fades as it climbs toward the band and is gone inside it, so the HUD reads
// over a track's labels.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

// Marks the HUD's band on a screen canvas, or a banner across the screen; while it is shown, labels keep out
// of it.
class HudBand : public engine::Component {
public:
    static void Describe(engine::Type<HudBand>& type);

    // The shown bands, in the order they were shown. Read every frame by every fading label, so it is the
    // list itself; a band released while shown reads empty.
    static const std::vector<engine::Ref<HudBand>>& Shown();
    // Its edges, in pixels from the bottom of the screen.
    float LowerEdge() const;
    float UpperEdge() const;

private:
    void Enabled() override;
    void Disabled() override;
};

// Sets its label's canvas group alpha from where the label stands on the screen: 1 at FadeHeight pixels
// of the reference screen from the HUD's band (a fifth of that from a banner across the middle) and further
// away, 0 where any corner of it reaches a shown band. The label may be drawn by the world or on an overlay
// canvas, as a "+1" flying over the screen is. A world label with FarFadeEnd set also fades as it recedes
// from the camera, from FarFadeStart to FarFadeEnd, so that rows of far labels do not pile up at the horizon.
class HudBandLabelFade : public engine::Component {
public:
    static void Describe(engine::Type<HudBandLabelFade>& type);

    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::RectTransform> Label;
    float FadeHeight = 120.0f;  // pixels of a 1920-high screen
    float FarFadeStart = 0.0f;  // world units from the camera
    float FarFadeEnd = 0.0f;    // 0 keeps far labels whole

private:
    void LateTick() override;
    void AuthoringReset() override;
    engine::Camera* ViewingCamera();
    // The alpha the shown bands leave it; the camera is empty for a label on an overlay canvas.
    float BandAlpha(engine::Camera* camera);

    engine::Ref<engine::Camera> _camera;
};
