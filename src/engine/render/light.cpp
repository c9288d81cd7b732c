/*
 * Copies the light's settings into a plain DirectionalLight, so later changes to the component
 * don't reach a value already handed out.
 */
#include "engine/render/light.h"

#include "engine/object/transform.h"

namespace engine {

DESCRIBE(Light, Component) {
    FIELDS(_color, _intensity, _shadows, _hardShadows, _shadowStrength, _shadowSoftness, _shadowDistance);
}

DirectionalLight Light::Frame() const {
    DirectionalLight light;
    light.direction = GetTransform().Forward();
    light.color = _color;
    light.intensity = _intensity;
    // Strength 0 stands for shadows switched off; the hard or soft choice isn't passed on.
    light.shadowStrength = _shadows ? _shadowStrength : 0.0f;
    light.shadowSoftness = _shadowSoftness;
    light.shadowDistance = _shadowDistance;
    return light;
}

}  // namespace engine
