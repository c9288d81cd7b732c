/*
 * Copies sky, ambient and fog values between a plain record and the scene's render settings, in
 * either direction. The component uses two such records: its asset's, which it applies, and a
 * private one that holds the scene's former values until it is disabled.
 */
#include "core/services/lighting_settings.h"

#include "engine/object/ref_serializer.h"
#include "engine/render/render_settings.h"

DESCRIBE_RECORD(LightingSettingsDataSerializable) {
    FIELDS(SkyboxMaterial, SkyColor, EquatorColor, GroundColor, IsFogEnabled, FogColor, FogMode, FogDensity,
           FogStartDistance, FogEndDistance);
}

DESCRIBE(LightingSettingsDataSO, engine::DataAsset) {
    FIELDS(Data);
    AUTHOR(Cache, Apply);
}

DESCRIBE(LightingSettingsDataContainerMono, engine::Component) {
    FIELDS(ApplyOnEnable, CacheBeforeApply, ApplyCachedOnDisable, _cached, Data);
    OPERATIONS(Apply);
}

void LightingSettingsDataSerializable::Cache() {
    const engine::RenderSettings& scene = engine::RenderSettings::OfScene();
    const engine::FrameSettings& s = scene.Settings();
    SkyboxMaterial = scene.Skybox();
    SkyColor = s.ambientSky;
    EquatorColor = s.ambientEquator;
    GroundColor = s.ambientGround;
    IsFogEnabled = s.fog;
    FogColor = s.fogColor;
    FogMode = int(s.fogMode);
    FogDensity = s.fogDensity;
    FogStartDistance = s.fogStart;
    FogEndDistance = s.fogEnd;
}

void LightingSettingsDataSerializable::Apply() const {
    engine::RenderSettings& scene = engine::RenderSettings::OfScene();
    engine::FrameSettings& s = scene.Settings();
    scene.SetSkybox(SkyboxMaterial);
    s.ambientSky = SkyColor;
    s.ambientEquator = EquatorColor;
    s.ambientGround = GroundColor;
    s.fog = IsFogEnabled;
    s.fogColor = FogColor;
    // The mode is a plain integer here, so its range is tested before the cast to the enum. A code
    // of 3 keeps the scene's mode, while the other fog values are still written.
    if (FogMode >= int(engine::FogMode::Linear) && FogMode <= int(engine::FogMode::ExponentialSquared)) {
        s.fogMode = engine::FogMode(FogMode);
    }
    s.fogDensity = FogDensity;
    s.fogStart = FogStartDistance;
    s.fogEnd = FogEndDistance;
}

void LightingSettingsDataContainerMono::Enabled() {
    if (ApplyOnEnable) Apply();
}

void LightingSettingsDataContainerMono::Apply() {
    _hasCached = CacheBeforeApply;
    // The scene must be read before the asset is applied; afterwards the former values would be
    // gone.
    if (CacheBeforeApply) _cached.Cache();
    Data->Apply();
}

void LightingSettingsDataContainerMono::Disabled() {
    // The flag covers a component that is disabled without ever having applied, whose record holds
    // only initial values.
    if (CacheBeforeApply && ApplyCachedOnDisable && _hasCached) _cached.Apply();
}
