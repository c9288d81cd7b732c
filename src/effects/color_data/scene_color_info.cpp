/*
 * Keeps a reference to the generic theme in force and fills a theme from the scene. Applying a
 * theme here recolours nothing: it stores the asset, builds its dictionaries and raises the ready
 * flag, and the assign components read the palette from there. Capturing goes the other way,
 * handing the palette to the assign components in the active scene.
 */
#include "effects/color_data/scene_color_info.h"

#include "effects/color_data/color_data_assign.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/world/world.h"

using Quorvane::QelFramework::ColorData::ColorDataAssignBaseMono;
using Quorvane::QelFramework::ColorData::ColorDataGenericSO;

DESCRIBE(SceneColorInfoBaseMono, engine::Component) {}

DESCRIBE(SceneColorInfoGenericMono, SceneColorInfoBaseMono) { FIELDS(_isReady); }

namespace {

// A null theme gives null without a message; only a theme of another kind is logged.
ColorDataGenericSO* Generic(ColorDataBaseSO* cd, const engine::Component& context) {
    auto* generic = dynamic_cast<ColorDataGenericSO*>(cd);
    if (cd && !generic) {
        engine::Log::Error(
            fmt::format("SceneColorInfoGenericMono takes a ColorDataGenericSO, not \"{}\"", cd->Path()),
            &context.GetGameObject());
    }
    return generic;
}

}  // namespace

void SceneColorInfoGenericMono::SetCurrentColorDataToScene(ColorDataBaseSO* currentColorData,
                                                           bool /*isFromDestroy*/) {
    ColorDataGenericSO* generic = Generic(currentColorData, *this);
    if (!generic) return;
    _colorData = generic;
    generic->ColorData.CacheDicts();
    // Set last, so whoever sees IsReady finds the palette and its dictionaries in place.
    if (engine::World::Current().IsPlaying()) _isReady = true;
}

void SceneColorInfoGenericMono::CacheColorsToColorDataSO(ColorDataBaseSO& cd) {
    ColorDataGenericSO* generic = Generic(&cd, *this);
    if (!generic) return;
    // The dictionaries are built before the components are handed the palette. The palette is that
    // of `cd`, which need not be the theme in force, and _colorData stays as it was.
    generic->ColorData.CacheDicts();
    for (engine::GameObject* root : engine::World::Current().ActiveScene().Roots()) {
        for (ColorDataAssignBaseMono* assign : root->GetComponentsInChildren<ColorDataAssignBaseMono>(true)) {
            assign->Cache(generic->ColorData);
        }
    }
}

Quorvane::QelFramework::ColorData::ColorDataGenericSerializable*
SceneColorInfoGenericMono::ColorDataGenericSerializable() const {
    ColorDataGenericSO* asset = _colorData.Get();
    // Points into the asset itself, so a change made through it changes the theme.
    return asset ? &asset->ColorData : nullptr;
}
