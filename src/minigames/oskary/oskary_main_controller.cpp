/*
 * Owns the player instance from Setup to Unsetup and links it to input and camera. Drags reach it
 * through a listener added once in Created, while the OnDie listener is added to each new
 * instance. A death starts the camera's move to the loss view, and Unsetup undoes that move before
 * it destroys the player.
 */
#include "minigames/oskary/oskary_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"
#include "minigames/oskary/oskary_player_main_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"
#include "toolkit/movement/follow_target_transform_controller.h"

DESCRIBE(OskaryMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefab, _followController, _inputController, _playerMainControllerInstance, _camera,
           _lossViewPosition, _lossViewRotation, _lossViewTime, _lossViewCurve);
    OPERATIONS(Setup, Unsetup);
}

void OskaryMainController::Created() {
    if (_inputController)
        _inputController->OnDragChangedDeltaFromLastMove.AddListener(
            this, &OskaryMainController::OnDragChangedDeltaFromLastMove);
    // Remembered before any loss view moves the camera, so that Unsetup can put it back for the
    // next level.
    if (_camera) {
        _placedCameraPosition = _camera->LocalPosition();
        _placedCameraRotation = _camera->LocalRotation();
    }
}

void OskaryMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    OskaryPlayerMainController* player = _playerMainControllerInstance.Get();
    if (!player || !GameplayManager::Instance()->IsInGameplay()) return;
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    // Turns the drag into a share of the screen's width, so steering feels alike at any
    // resolution: 108 across a width of 1080 passes 0.1.
    if (width > 0.0f) player->Move(delta.x / width);
}

void OskaryMainController::Setup() {
    if (!_playerPrefab) {
        engine::Log::Error("OskaryMainController has no player template", this);
        return;
    }
    engine::GameObject& player = engine::Instantiate(*_playerPrefab);
    _playerMainControllerInstance = player.GetComponentInChildren<OskaryPlayerMainController>();
    _followController->SetTarget(_playerMainControllerInstance->TargetFollowTransform());
    // Listens before the player's own Setup runs, so no death can go unheard.
    _playerMainControllerInstance->OnDie.AddListener(this, &OskaryMainController::FrameTheLoss);
    _playerMainControllerInstance->Setup();
}

void OskaryMainController::FrameTheLoss() {
    if (_camera) StartRoutine("LossViewCRT", LossViewCRT());
}

engine::Routine OskaryMainController::LossViewCRT() {
    // Starts from where the camera is now, so the move begins without a jump.
    const engine::Vector3 startPosition = _camera->LocalPosition();
    const engine::Quaternion startRotation = _camera->LocalRotation();
    const engine::Quaternion endRotation = engine::Euler(_lossViewRotation);
    for (float t = 0.0f; t < _lossViewTime; t += engine::Time::Delta()) {
        const float e = _lossViewCurve.Evaluate(t / _lossViewTime);
        _camera->SetLocalPosition(engine::Lerp(startPosition, _lossViewPosition, e));
        _camera->SetLocalRotation(engine::Slerp(startRotation, endRotation, e));
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches the full time, so the exact end pose is set here; a time of 0
    // cuts straight to it.
    _camera->SetLocalPosition(_lossViewPosition);
    _camera->SetLocalRotation(endRotation);
}

void OskaryMainController::Unsetup(bool /*isQuittingGameplay*/) {
    // Must come before the camera is put back, or the routine would pull it to the loss view again
    // on the next frame.
    StopRoutine("LossViewCRT");
    if (_camera) {
        _camera->SetLocalPosition(_placedCameraPosition);
        _camera->SetLocalRotation(_placedCameraRotation);
    }
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->GetTransform().SetPosition(engine::Vector3{0.0f});
    // The controller may sit on a child of the spawned object, so the whole hierarchy goes, from
    // its root.
    if (OskaryPlayerMainController* player = _playerMainControllerInstance.Get())
        engine::Destroy(&player->GetTransform().Root().GetGameObject());
    // Cleared at once, so a drag that arrives before the object is really gone finds no player.
    _playerMainControllerInstance = {};
}
