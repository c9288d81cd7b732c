/*
 * Registers the scene's ambient, fog and sky settings for serialization and finds the component
 * that applies, creating one when the world has no enabled one.
 */
#include "engine/render/render_settings.h"

#include "engine/object/ref_serializer.h"
#include "engine/object/world_base.h"

namespace engine {

// The authored names are the settings' own.
DESCRIBE_RECORD(FrameSettings) {
    FIELDS(ambientSky, ambientEquator, ambientGround, fog, fogColor, fogMode, fogDensity, fogStart, fogEnd,
           skyTop, skyHorizon, skyBottom);
}

DESCRIBE(RenderSettings, Component) { FIELDS(_settings, _skybox); }

RenderSettings& RenderSettings::OfScene() {
    WorldBase& world = WorldBase::Current();
    for (RenderSettings* found : world.FindAll<RenderSettings>()) {
        // Disabled ones are passed over, so a world holding only those still gains a new object.
        if (found->IsEnabled()) return *found;
    }
    return world.CreateObject("RenderSettings").AddComponent<RenderSettings>();
}

}  // namespace engine
