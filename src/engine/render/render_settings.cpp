#include "engine/render/render_settings.h"

namespace engine {

// The authored names are the settings' own.
DESCRIBE_RECORD(FrameSettings) {
    FIELDS(ambientSky, ambientEquator, ambientGround, fog, fogColor, fogMode, fogDensity, fogStart, fogEnd,
           skyTop, skyHorizon, skyBottom);
}

DESCRIBE(RenderSettings, Component) { FIELDS(_settings); }

}  // namespace engine
