// Scene colour info: what applies a theme to its scene and captures the scene into a theme; the generic form
// over ID-keyed palettes.
#pragma once

#include "effects/color_data/color_data_generic.h"
#include "engine/object/component.h"

class ColorDataBaseSO;

// The scene's colour applier, held by the ColorRuntimeManager.
class SceneColorInfoBaseMono : public engine::Component {
public:
    static void Describe(engine::Type<SceneColorInfoBaseMono>& type);
    // Makes `currentColorData` the theme in force; `isFromDestroy` lets a scene being torn down skip parts.
    virtual void SetCurrentColorDataToScene(ColorDataBaseSO* currentColorData, bool isFromDestroy) = 0;
    // Reads the scene's present values into `cd`.
    virtual void CacheColorsToColorDataSO(ColorDataBaseSO& cd) = 0;
};

// Holds the generic palette in force for the assign components, which write it into the scene themselves.
class SceneColorInfoGenericMono : public SceneColorInfoBaseMono {
public:
    static void Describe(engine::Type<SceneColorInfoGenericMono>& type);

    // Takes a ColorDataGenericSO's contents and builds their dictionaries; another kind of theme is refused
    // with an error and changes nothing.
    void SetCurrentColorDataToScene(ColorDataBaseSO* currentColorData, bool isFromDestroy) override;
    // Every assign component under the active scene's roots, inactive ones too, caches into the palette.
    void CacheColorsToColorDataSO(ColorDataBaseSO& cd) override;

    // Set once the first palette has been made current while playing.
    bool IsReady() const { return _isReady; }
    // The palette contents in force; null before the first.
    Quorvane::QelFramework::ColorData::ColorDataGenericSerializable* ColorDataGenericSerializable() const;

private:
    bool _isReady = false;
    engine::Ref<Quorvane::QelFramework::ColorData::ColorDataGenericSO> _colorData;
};
