/*
 * Turns the player's normalized speed into animation rate, field of view, body scale, material
 * colour and needle angle. Each component subscribes to the speed controller's normalized event
 * when it starts, and its handler interpolates and writes to its target if there is one. The speed
 * controller's Setup raises no event, so the colour and the needle also apply the current speed at
 * once, while the other three wait for the first change. The camera and the material can outlast
 * the player, so the components that alter them put them back when destroyed.
 */
#include "minigames/drubbet/drubbet_speed_views.h"

#include "core/utilities/vector_utility_qel.h"
#include "effects/anim/simple_animation_controller.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "minigames/drubbet/drubbet_player_speed_controller.h"
#include "toolkit/camera/main_camera.h"

DESCRIBE(DrubbetPlayerAnimationController, engine::Component) {
    FIELDS(_speedController, _animationController, _speedRange);
}

void DrubbetPlayerAnimationController::Started() {
    _speedController->OnCurrentSpeedChangedNormalized.AddListener(
        this, &DrubbetPlayerAnimationController::OnSpeedChangedNormalized);
}

void DrubbetPlayerAnimationController::OnSpeedChangedNormalized(float t) {
    // At speed 5 in a range of 0 to 20, t is 0.25, and the default range of 1 to 2.5 gives 1.375.
    if (SimpleAnimationController* animation = _animationController.Get())
        animation->SetSpeed(VectorUtilityQel::Lerp(_speedRange, t));
}

DESCRIBE(DrubbetPlayerCameraFovController, engine::Component) {
    FIELDS(_speedController, _fovRange, _lerpCurve, _camera);
}

void DrubbetPlayerCameraFovController::Started() {
    _camera = MainCamera();
    _speedController->OnCurrentSpeedChangedNormalized.AddListener(
        this, &DrubbetPlayerCameraFovController::OnSpeedChangedNormalized);
}

void DrubbetPlayerCameraFovController::OnSpeedChangedNormalized(float t) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    // Taken at the first change, not at start: the flyer of a level tried again starts in the frame the last
    // one leaves, before the last one has given the camera back.
    if (!_restFieldOfView) _restFieldOfView = camera->FieldOfView();
    // The curve bends t before the range is applied. The default one leaves both ends and the
    // middle in place, so 0.5 gives 95 degrees, but changes more slowly near the ends.
    camera->SetFieldOfView(VectorUtilityQel::Lerp(_fovRange, _lerpCurve.Evaluate(t)));
}

// The camera outlives the flyer: the menu and the next level's count see it as it was before his flight.
void DrubbetPlayerCameraFovController::Destroyed() {
    // The stored value is empty if no speed change ever reached this component; the camera was
    // then not altered and is left alone.
    if (engine::Camera* camera = _camera.Get(); camera && _restFieldOfView)
        camera->SetFieldOfView(*_restFieldOfView);
}

DESCRIBE(DrubbetPlayerSizeController, engine::Component) {
    FIELDS(_speedController, _mainController, _transformToScale, _scaleRange);
}

void DrubbetPlayerSizeController::Started() {
    // Nothing is applied at this point, so the transform keeps its own scale until the speed first
    // changes.
    _speedController->OnCurrentSpeedChangedNormalized.AddListener(
        this, &DrubbetPlayerSizeController::OnSpeedChangedNormalized);
}

void DrubbetPlayerSizeController::OnSpeedChangedNormalized(float t) {
    // One number fills all three axes: t = 0.25 with the default range gives 0.875.
    if (engine::Transform* target = _transformToScale.Get())
        target->SetLocalScale(engine::Vector3{VectorUtilityQel::Lerp(_scaleRange, t)});
}

DESCRIBE(DrubbetPlayerSpeedColorController, engine::Component) {
    FIELDS(_speedController, _gradient, _material, _colorPropertyName);
}

void DrubbetPlayerSpeedColorController::Started() {
    _speedController->OnCurrentSpeedChangedNormalized.AddListener(
        this, &DrubbetPlayerSpeedColorController::OnSpeedChangedNormalized);
    // Without this call the material would show its previous colour until the next speed change.
    OnSpeedChangedNormalized(_speedController->CurrentSpeedNormalized());
}

// Zero stands for the minimum speed, whatever the speed was at the end.
void DrubbetPlayerSpeedColorController::Destroyed() { OnSpeedChangedNormalized(0.0f); }

void DrubbetPlayerSpeedColorController::OnSpeedChangedNormalized(float t) {
    if (engine::Material* material = _material.Get())
        material->SetColor(_colorPropertyName, _gradient.Evaluate(t));
}

DESCRIBE(DrubbetPlayerSpeedView, engine::Component) {
    FIELDS(_speedController, _transformToRotate, _zRotationRange);
}

void DrubbetPlayerSpeedView::Started() {
    _speedController->OnCurrentSpeedChangedNormalized.AddListener(
        this, &DrubbetPlayerSpeedView::OnSpeedChangedNormalized);
    // Places the needle before any event arrives, so the gauge does not start at its authored
    // angle.
    OnSpeedChangedNormalized(_speedController->CurrentSpeedNormalized());
}

void DrubbetPlayerSpeedView::OnSpeedChangedNormalized(float t) {
    // The range runs downward, so rising speed lowers the angle: t = 0.25 gives 90 - 45 = 45
    // degrees.
    if (engine::Transform* needle = _transformToRotate.Get())
        needle->SetRotation(engine::Euler(0.0f, 0.0f, VectorUtilityQel::Lerp(_zRotationRange, t)));
}
