// The views that make Drubbet's speed felt: each maps the normalized speed (0 at the minimum, 1 at the
// maximum) through a two-value range to one visible quantity, and follows every change of it.
#pragma once

#include <optional>
#include <string>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
class DrubbetPlayerSpeedController;
class SimpleAnimationController;

// The flying animation's "Speed" parameter.
class DrubbetPlayerAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerAnimationController>& type);
    void OnSpeedChangedNormalized(float t);

private:
    void Started() override;

    engine::Ref<DrubbetPlayerSpeedController> _speedController;
    engine::Ref<SimpleAnimationController> _animationController;
    engine::Vector2 _speedRange{1.0f, 2.5f};
};

// The main camera's field of view, in degrees, eased through a curve before the range.
class DrubbetPlayerCameraFovController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerCameraFovController>& type);
    void OnSpeedChangedNormalized(float t);

private:
    void Started() override;
    void Destroyed() override;

    engine::Ref<DrubbetPlayerSpeedController> _speedController;
    engine::Vector2 _fovRange{75.0f, 115.0f};
    engine::AnimationCurve _lerpCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Camera> _camera;
    std::optional<float> _restFieldOfView;  // the camera's own, given back when the flyer goes
};

// The human's size, the same on all three axes.
class DrubbetPlayerSizeController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerSizeController>& type);
    void OnSpeedChangedNormalized(float t);

private:
    void Started() override;

    engine::Ref<DrubbetPlayerSpeedController> _speedController;
    engine::Ref<engine::Component> _mainController;
    engine::Ref<engine::Transform> _transformToScale;
    engine::Vector2 _scaleRange{0.75f, 1.25f};
};

// A colour of a shared material, from a gradient. The material is left at the gradient's start colour when
// this goes, so the asset does not keep the last speed's colour.
class DrubbetPlayerSpeedColorController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerSpeedColorController>& type);
    void OnSpeedChangedNormalized(float t);

private:
    void Started() override;
    void Destroyed() override;

    engine::Ref<DrubbetPlayerSpeedController> _speedController;
    engine::Gradient _gradient;
    engine::Ref<engine::Material> _material;
    std::string _colorPropertyName = "_DiffuseColor";
};

// The speed gauge's needle: +90 degrees about z at the minimum speed, 0 at half, -90 at the maximum.
class DrubbetPlayerSpeedView : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerSpeedView>& type);
    void OnSpeedChangedNormalized(float t);

private:
    void Started() override;

    engine::Ref<DrubbetPlayerSpeedController> _speedController;
    engine::Ref<engine::Transform> _transformToRotate;
    engine::Vector2 _zRotationRange{90.0f, -90.0f};
};
