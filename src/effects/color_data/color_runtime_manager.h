// ColorRuntimeManager: holds the scene's current colour theme, applies a new one and announces it.
#pragma once

#include "core/events/safe_event.h"
#include "effects/color_data/color_data_assets.h"
#include "effects/color_data/scene_color_info.h"
#include "engine/object/component.h"

class ColorRuntimeManager : public engine::Component {
public:
    static void Describe(engine::Type<ColorRuntimeManager>& type);

    // The cached instance, else the first in the scene; null when the scene has none.
    static ColorRuntimeManager* Instance();

    // Makes `colorData` current when forced or when it is not current already, applies it to the scene and
    // raises OnColorDataChanged. No theme (an empty list, an unset bonus theme) changes nothing.
    void SetColorDataInstant(ColorDataBaseSO* colorData, bool forceOverrideNewData);
    // Hands the current theme to the scene colour info; raises OnColorDataChanged unless `isFromDestroy`.
    void SetCurrentColorDataToScene(bool isFromDestroy);
    void CacheColorsToColorDataSO(ColorDataBaseSO& cd);

    engine::Ref<::ColorDataManager> ColorDataManager;
    engine::Ref<::SceneColorInfoBaseMono> SceneColorInfoBaseMono;
    engine::Ref<ColorDataBaseSO> CurrentColorData;
    SafeEvent<> OnColorDataChanged;
};
