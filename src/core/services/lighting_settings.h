// Scene lighting settings (sky material, ambient colours, fog) as a record, a data asset and a component
// that applies them while it is enabled.
#pragma once

#include "engine/math/color.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"
#include "engine/render/material.h"

// The scene's lighting as the render settings hold it.
struct LightingSettingsDataSerializable {
    static void Describe(engine::Type<LightingSettingsDataSerializable>& type);

    // Copies the scene's current settings into this record.
    void Cache();
    // Writes this record to the scene's settings.
    void Apply() const;

    engine::Ref<engine::Material> SkyboxMaterial;
    engine::Color SkyColor{1.0f, 1.0f, 1.0f, 1.0f};  // ambient sky
    engine::Color EquatorColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color GroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool IsFogEnabled = true;
    engine::Color FogColor{0.0f, 0.0f, 0.0f, 0.0f};
    // The engine's fog mode by code: 0 linear, 1 exponential, 2 exponential squared. Another code leaves the
    // scene's mode as it is.
    int FogMode = 0;
    float FogDensity = 0.0f;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 0.0f;
};

class LightingSettingsDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<LightingSettingsDataSO>& type);

    void Cache() { Data.Cache(); }
    void Apply() { Data.Apply(); }

    LightingSettingsDataSerializable Data;
};

// A scoped lighting override: enabling it applies its asset, disabling it restores what it found.
class LightingSettingsDataContainerMono : public engine::Component {
public:
    static void Describe(engine::Type<LightingSettingsDataContainerMono>& type);

    // Caches the current settings first when CacheBeforeApply is set, then applies the asset's.
    void Apply();

    bool ApplyOnEnable = true;
    bool CacheBeforeApply = true;
    bool ApplyCachedOnDisable = true;
    engine::Ref<LightingSettingsDataSO> Data;

private:
    void Enabled() override;
    void Disabled() override;

    LightingSettingsDataSerializable _cached;
    // Whether the last application cached: disabling restores only settings that were really found.
    bool _hasCached = false;
};
