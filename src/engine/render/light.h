// The directional light of the scene: it shines along its object's forward axis and casts soft shadows.
#pragma once

#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    bool Shadows() const { return _shadows; }
    void SetShadows(bool on) { _shadows = on; }
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

    DirectionalLight Frame() const;

private:
    Color _color = kWhite;
    float _intensity = 1.0f;
    bool _shadows = true;
    float _shadowStrength = 0.6f;
    float _shadowSoftness = 2.0f;  // shadow-map texels
    float _shadowDistance = 30.0f;
};

}  // namespace engine
