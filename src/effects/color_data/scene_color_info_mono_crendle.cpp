/*
 * Carries the Crendle theme to the scene's renderers, graphics and materials, and back. Both
 * directions first pass the theme through Crendle(), which narrows it to the right kind, and stop
 * when that gives null. Applying writes straight into the referenced objects, while capturing
 * builds a whole record and then puts it in place of the theme's old one.
 */
#include "effects/color_data/scene_color_info_mono_crendle.h"

#include "effects/color_data/color_data_assets.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(SceneColorInfoMono_Crendle, SceneColorInfoBaseMono) {
    FIELDS(BackgroundLineRenderer, BallPrefabTrailRenderer, BallMaterial, CannonMaterial, CannonTopMaterial,
           FloorTrackMaterial, GlassMaterial, RingMaterial, UIGraphicsList);
}

// Null passes through quietly; a theme of another kind is logged and also comes back as null.
ColorDataSO_Crendle* SceneColorInfoMono_Crendle::Crendle(ColorDataBaseSO* cd) const {
    auto* crendle = dynamic_cast<ColorDataSO_Crendle*>(cd);
    if (cd && !crendle) {
        engine::Log::Error(
            fmt::format("SceneColorInfoMono_Crendle takes a ColorDataSO_Crendle, not \"{}\"", cd->Path()),
            &GetGameObject());
    }
    return crendle;
}

void SceneColorInfoMono_Crendle::SetCurrentColorDataToScene(ColorDataBaseSO* currentColorData,
                                                            bool isFromDestroy) {
    ColorDataSO_Crendle* theme = Crendle(currentColorData);
    if (!theme) return;
    // The line below gets a clone of the gradient, which keeps the theme's own gradient apart from
    // the renderer's.
    const ColorData_Crendle& data = theme->ColorData;
    if (!isFromDestroy)
        BackgroundLineRenderer->SetColorGradient(GradientUtilityQel::Clone(data.BackgroundGradient));
    for (const auto& graphic : UIGraphicsList) graphic->SetColor(data.UIColor);
    data.CDSS_Ball.ApplyToMaterial(*BallMaterial);
    data.CDSS_Cannon.ApplyToMaterial(*CannonMaterial);
    // Glass and ring are optional in a theme; without them their materials keep the colours they
    // have.
    if (data.CDSS_Glass) data.CDSS_Glass->ApplyToMaterial(*GlassMaterial);
    if (data.CDSS_Ring) data.CDSS_Ring->ApplyToMaterial(*RingMaterial);
    CannonTopMaterial->SetMainColor(data.CannonTopUnlitColor);
    FloorTrackMaterial->SetMainColor(data.FloorTrackColor);
    // The trail has no colour of its own in the theme: it follows the ball's diffuse colour, so
    // capturing does not read it back.
    BallPrefabTrailRenderer->SetColorFade(data.CDSS_Ball.DiffuseColor);
}

void SceneColorInfoMono_Crendle::CacheColorsToColorDataSO(ColorDataBaseSO& cd) {
    ColorDataSO_Crendle* theme = Crendle(&cd);
    if (!theme) return;
    // Starts from a fresh record, so a value not read below ends at its default instead of the
    // theme's former value.
    ColorData_Crendle data;
    data.BackgroundGradient = GradientUtilityQel::Clone(BackgroundLineRenderer->ColorGradient());
    // One colour stands for the whole list, taken from the first graphic; applying the theme again
    // gives it to all of them. With an empty list the default stays.
    if (!UIGraphicsList.empty()) data.UIColor = UIGraphicsList.front()->GetColor();
    data.CDSS_Ball.CacheFromMaterial(*BallMaterial);
    data.CDSS_Cannon.CacheFromMaterial(*CannonMaterial);
    data.CDSS_Glass->CacheFromMaterial(*GlassMaterial);
    data.CDSS_Ring->CacheFromMaterial(*RingMaterial);
    data.CannonTopUnlitColor = CannonTopMaterial->MainColor();
    data.FloorTrackColor = FloorTrackMaterial->MainColor();
    theme->ColorData = std::move(data);
}
