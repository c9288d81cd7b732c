/*
 * Keeps the current theme and passes it to the scene colour info, then tells listeners.
 * SceneColorInfoBaseMono must be set before a theme is applied or cached.
 */
#include "effects/color_data/color_runtime_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(ColorRuntimeManager, engine::Component) {
    FIELDS(ColorDataManager, SceneColorInfoBaseMono, CurrentColorData);
    OPERATIONS(SetCurrentColorDataToScene);
}

ColorRuntimeManager* ColorRuntimeManager::Instance() { return FindSceneSingleton<ColorRuntimeManager>(); }

void ColorRuntimeManager::SetColorDataInstant(ColorDataBaseSO* colorData, bool forceOverrideNewData) {
    // Handing the applier no theme would blank the scene's colours.
    if (!colorData) return;
    if (!forceOverrideNewData && CurrentColorData == colorData) return;
    // Stored first, because the next call reads the theme from this field.
    CurrentColorData = colorData;
    SetCurrentColorDataToScene(false);
}

void ColorRuntimeManager::SetCurrentColorDataToScene(bool isFromDestroy) {
    SceneColorInfoBaseMono->SetCurrentColorDataToScene(CurrentColorData.Get(), isFromDestroy);
    // Raised after the scene is coloured, so listeners find the new theme in place.
    if (!isFromDestroy) OnColorDataChanged.Invoke();
}

void ColorRuntimeManager::CacheColorsToColorDataSO(ColorDataBaseSO& cd) {
    SceneColorInfoBaseMono->CacheColorsToColorDataSO(cd);
}
