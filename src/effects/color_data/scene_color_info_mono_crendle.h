// SceneColorInfoMono_Crendle: applies the Crendle theme to its scene's background, interface, materials and
// ball trail, and captures them back into a theme.
#pragma once

#include <vector>

#include "effects/color_data/scene_color_info.h"
#include "effects/scene/line_and_trail_setters.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

class ColorDataSO_Crendle;

class SceneColorInfoMono_Crendle : public SceneColorInfoBaseMono {
public:
    static void Describe(engine::Type<SceneColorInfoMono_Crendle>& type);

    // Takes a ColorDataSO_Crendle; with `isFromDestroy` the background line keeps its gradient. Another kind
    // of theme is refused with an error and changes nothing.
    void SetCurrentColorDataToScene(ColorDataBaseSO* currentColorData, bool isFromDestroy) override;
    // Replaces the theme's record with one read from the scene.
    void CacheColorsToColorDataSO(ColorDataBaseSO& cd) override;

    engine::Ref<engine::LineRenderer> BackgroundLineRenderer;
    engine::Ref<SetTrailColor> BallPrefabTrailRenderer;
    engine::Ref<engine::Material> BallMaterial;
    engine::Ref<engine::Material> CannonMaterial;
    engine::Ref<engine::Material> CannonTopMaterial;
    engine::Ref<engine::Material> FloorTrackMaterial;
    engine::Ref<engine::Material> GlassMaterial;
    engine::Ref<engine::Material> RingMaterial;
    std::vector<engine::Ref<engine::Graphic>> UIGraphicsList;

private:
    ColorDataSO_Crendle* Crendle(ColorDataBaseSO* cd) const;
};
