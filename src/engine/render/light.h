// The directional light of the scene: it shines along its object's forward axis and casts soft shadows.
#pragma once

#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

// How a light casts shadows: none 0, hard 1, soft 2.
enum class LightShadows { None, Hard, Soft };
ENUM_NAMES(LightShadows, None, Hard, Soft)

class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    bool Shadows() const { return _shadows; }
    // Hard is kept for scenes that ask for it; the drawing filters every shadow the same way.
    LightShadows ShadowMode() const {
        return !_shadows ? LightShadows::None : _hardShadows ? LightShadows::Hard : LightShadows::Soft;
    }
    void SetShadowMode(LightShadows mode) {
        _shadows = mode != LightShadows::None;
        _hardShadows = mode == LightShadows::Hard;
    }

    DirectionalLight Frame() const;

private:
    Color _color = kWhite;
    float _intensity = 1.0f;
    bool _shadows = true;
    bool _hardShadows = false;
    float _shadowStrength = 0.6f;
    float _shadowSoftness = 2.0f;  // shadow-map texels
    float _shadowDistance = 30.0f;
};

}  // namespace engine
