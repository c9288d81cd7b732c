/*
 * Manages one runner per try. Setup spawns it, hangs the camera on it and hands it the track;
 * Unsetup takes the camera back and destroys it. The input listeners are attached once at creation
 * and outlive each runner, so the handlers fetch the current one through PlayerInGameplay and do
 * nothing when it returns null. Changes of the runner's state come back by event and choose the
 * line on the loss screen.
 */
#include "minigames/plimsy/plimsy_main_controller.h"

#include <utility>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/track/generic_curve_level_controller.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "geometry/track/level_data_generic_curve.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

DESCRIBE(PlimsyMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefab, _inputController, _levelController, _flipOnPress, _playerMainControllerInstance,
           _lostOnHazardText, _lostOnWrongBubbleText);
    OPERATIONS(Setup, Unsetup);
}

void PlimsyMainController::Created() {
    if (!_inputController) return;
    // Attached here and not in Setup, which runs again for later tries and would repeat the
    // subscription.
    _inputController->OnDragChangedDeltaFromLastMove.AddListener(
        this, &PlimsyMainController::OnDragChangedDeltaFromLastMove);
    _inputController->OnDragPressed.AddListener(this, &PlimsyMainController::OnDragPressed);
    _inputController->OnDragReleased.AddListener(this, &PlimsyMainController::OnDragReleased);
}

PlimsyPlayerMainController* PlimsyMainController::PlayerInGameplay() const {
    PlimsyPlayerMainController* player = _playerMainControllerInstance.Get();
    GameplayManager* manager = GameplayManager::Instance();
    // Null also covers a player that exists while gameplay is not running, so the handlers need
    // only one check.
    return player && manager && manager->IsInGameplay() ? player : nullptr;
}

void PlimsyMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    PlimsyPlayerMainController* player = PlayerInGameplay();
    if (!player) return;
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    // Dividing by the screen width makes steering independent of resolution: a delta of 108 on a
    // width of 1080 moves by 0.1. A width of 0 is skipped, as it cannot be divided by.
    if (width > 0.0f) player->MovementController()->MoveDeltaXLocal(delta.x / width);
}

void PlimsyMainController::OnDragPressed(engine::Vector3 /*position*/) {
    PlimsyPlayerMainController* player = PlayerInGameplay();
    // A press outside gameplay stores false, so its lift is ignored even if gameplay has begun by
    // then.
    _pressedInGameplay = player != nullptr;
    if (_flipOnPress && player) player->PickupController()->Flip();
}

void PlimsyMainController::OnDragReleased() {
    // The exchange clears the flag on each lift, so one press gives at most one flip. It stands
    // first in the condition so that the flag is cleared in flip-on-press mode too.
    if (!std::exchange(_pressedInGameplay, false) || _flipOnPress) return;
    // Gameplay can end between press and lift, so it is checked again.
    if (PlimsyPlayerMainController* player = PlayerInGameplay()) player->PickupController()->Flip();
}

void PlimsyMainController::Setup() {
    // A press of an earlier try, whose lift came on the loss screen, is not this runner's: the lift of the
    // tap that starts the level again must not flip it.
    _pressedInGameplay = false;
    engine::Ref<engine::GameObject> prefab = _playerPrefab;
    LevelManager* levels = LevelManager::Instance();
    // Level data of another type, or without a prefab of its own, leaves the default prefab in
    // place.
    if (auto* level =
            levels ? dynamic_cast<LevelDataSerializable_GenericCurve*>(levels->CurrentLevelData) : nullptr;
        level && level->PlayerPrefab)
        prefab = level->PlayerPrefab;
    if (!prefab) {
        engine::Log::Error("PlimsyMainController has no player template", this);
        return;
    }
    engine::GameObject& player = engine::Instantiate(*prefab);
    // The component may sit below the root of the prefab, so the children are searched as well.
    _playerMainControllerInstance = player.GetComponentInChildren<PlimsyPlayerMainController>();
    if (!_playerMainControllerInstance) {
        engine::Log::Error("The Plimsy player template has no PlimsyPlayerMainController", this);
        // Unsetup finds the player only through the component, so an object without one has to be
        // removed here.
        engine::Destroy(&player);
        return;
    }
    if (CameraManager* camera = CameraManager::Instance())
        camera->GetTransform().SetParent(_playerMainControllerInstance->PositionRotationTransformRoot(),
                                         true);
    // Both lines must be hidden before the run, because a line still active makes
    // OnPlayerStateChanged ignore the next loss.
    for (engine::GameObject* line : {_lostOnHazardText.Get(), _lostOnWrongBubbleText.Get()})
        if (line) line->SetActive(false);
    // Added before the player's Setup, so that state changes raised during it are heard too.
    _playerMainControllerInstance->OnCurrentStateChanged.AddListener(
        this, &PlimsyMainController::OnPlayerStateChanged);
    _playerMainControllerInstance->Setup(*_levelController);
}

void PlimsyMainController::OnPlayerStateChanged(PlimsyPlayerMainController::StateType state) {
    using State = PlimsyPlayerMainController::StateType;
    // A hazard met after a wrong bubble popped the runner changes nothing: the first cause is the one named.
    if (state != State::Dead && state != State::Lose) return;
    engine::GameObject* hazard = _lostOnHazardText.Get();
    engine::GameObject* wrong = _lostOnWrongBubbleText.Get();
    // The lines themselves record the first cause, so hiding them in Setup is all the reset this
    // needs.
    if ((hazard && hazard->ActiveSelf()) || (wrong && wrong->ActiveSelf())) return;
    // Dead selects the hazard line and Lose the wrong-bubble line; if that one is not assigned,
    // nothing is shown.
    engine::GameObject* shown = state == State::Dead ? hazard : wrong;
    if (shown) shown->SetActive(true);
}

void PlimsyMainController::Unsetup(bool /*isQuittingGameplay*/) {
    if (CameraManager* camera = CameraManager::Instance()) {
        engine::Transform& rig = camera->GetTransform();
        // The camera has to leave the player's hierarchy before the root is destroyed below.
        rig.SetParent(nullptr, true);
        // Puts the rig back at the origin, so the next try does not begin from where this run
        // ended.
        rig.SetPositionAndRotation(engine::Vector3{0.0f}, engine::kIdentity);
    }
    if (PlimsyPlayerMainController* player = _playerMainControllerInstance.Get())
        engine::Destroy(&player->GetTransform().Root().GetGameObject());
    // From here on the input handlers find no player until the next Setup.
    _playerMainControllerInstance = {};
}
