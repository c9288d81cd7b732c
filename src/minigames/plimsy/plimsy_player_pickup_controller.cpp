/*
 * Holds which side of the body is showing and judges pickups against it. Started applies the first
 * side and the level's look. Flip starts FlipCRT, which turns and lifts the body beside a separate
 * squash routine and advances the side index only at its end. Pickup compares an item's index with
 * that side, raises the good or bad event, and may start the scale pop, lose the level or report
 * an obstacle.
 */
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

#include <algorithm>

#include "effects/particles/particle_system_utility_qel.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"
#include "minigames/plimsy/plimsy_level_data.h"
#include "minigames/plimsy/plimsy_pickup_controller.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"

DESCRIBE_RECORD(PlimsyPlayerPickupController::GameObjectRotationData) { FIELDS(GameObject, LocalRotation); }
DESCRIBE_RECORD(PlimsyPlayerPickupController::RotationData) {
    FIELDS(RotationTransform, RotationOffset, RotationDataList);
}
DESCRIBE_RECORD(PlimsyPlayerPickupController::GameObjectIDPair) {
    FIELDS(ID, ActiveGameObjectList, InactiveGameObjectList);
}

DESCRIBE(PlimsyPlayerPickupController, engine::Component) {
    FIELDS(_mainController, _initialSideIndex, _sideCount, _transformToFlip, _flipDuration, _positionOffset,
           _flipAnimationPositionCurve, _rotationOffset, _rotationOffsetIndex, _useRotationOffsetList,
           _rotationOffsetList, _flipAnimationRotationCurve, _flipSquashStretchDuration,
           _flipSquashStretchTransform, _flipSquashStretchCurve, _flipSquashStretchScaleM1,
           _flipSquashStretchScale0, _flipSquashStretchScale1, _pickupDuration, _scaleOffset,
           _pickupAnimationScaleCurve, _scaleOnBadPickup, _loseOnIncorrectPickup, _playerMeshRenderer,
           _objectActiveStateInFlip, _objectsActiveList, _particleSystemList, _objectIDList, _isFlipping,
           _canFlip, _currentSideIndex, OnFlipStart, OnGoodPickup, OnBadPickup, OnObstaclePickup);
    OPERATIONS(Flip, SetCanFlip);
}

void PlimsyPlayerPickupController::GameObjectRotationData::Apply() {
    // Sets an absolute local rotation, so applying it again does not add up.
    if (GameObject) GameObject->GetTransform().SetLocalRotation(engine::Euler(LocalRotation));
}

void PlimsyPlayerPickupController::RotationData::Apply() {
    for (GameObjectRotationData& data : RotationDataList) data.Apply();
}

// The two lists get opposite states, so switching a pair off shows its inactive list. An object
// listed in several pairs keeps the state given by the last pair applied.
void PlimsyPlayerPickupController::GameObjectIDPair::SetActive(bool active) {
    for (const auto& object : ActiveGameObjectList)
        if (object) object->SetActive(active);
    for (const auto& object : InactiveGameObjectList)
        if (object) object->SetActive(!active);
}

void PlimsyPlayerPickupController::Started() {
    _currentSideIndex = _initialSideIndex;
    // Done before the level data is looked up, so a scene without it still shows the right side
    // and keeps its authored colours and materials.
    ShowSideObjects();
    PlimsyLevelData* levelData = engine::FindFirst<PlimsyLevelData>();
    if (!levelData) return;
    if (_particleSystemList.size() > 0 && _particleSystemList[0])
        ParticleSystemUtilityQel::SetStartColor(*_particleSystemList[0], levelData->PlayerTrailColor1);
    if (_particleSystemList.size() > 1 && _particleSystemList[1])
        ParticleSystemUtilityQel::SetStartColor(*_particleSystemList[1], levelData->PlayerTrailColor2);
    for (GameObjectIDPair& pair : _objectIDList) {
        const auto& worn = levelData->ObjectPairIDList;
        // Pairs whose ID is not in the level's list are switched off explicitly, whatever state
        // the scene gave them.
        pair.SetActive(std::find(worn.begin(), worn.end(), pair.ID) != worn.end());
    }
    if (_playerMeshRenderer) {
        std::vector<engine::Ref<engine::Material>> materials = _playerMeshRenderer->Materials();
        // A renderer with fewer than two slots grows to two so both writes below are in range;
        // slots past the second keep their materials.
        if (materials.size() < 2) materials.resize(2);
        materials[0] = levelData->PlayerMaterial1;
        materials[1] = levelData->PlayerMaterial2;
        _playerMeshRenderer->Materials() = materials;
    }
}

// Shows the object whose list position equals the side index and hides the others; an index with
// no entry hides them all.
void PlimsyPlayerPickupController::ShowSideObjects() {
    for (size_t i = 0; i < _objectsActiveList.size(); ++i)
        if (_objectsActiveList[i]) _objectsActiveList[i]->SetActive(static_cast<int>(i) == _currentSideIndex);
}

void PlimsyPlayerPickupController::Flip() {
    if (!_canFlip || _isFlipping) return;
    StartRoutine("FlipCRT", FlipCRT());
}

engine::Routine PlimsyPlayerPickupController::FlipCRT() {
    // Set before OnFlipStart, so a listener that calls Flip again is refused.
    _isFlipping = true;
    OnFlipStart.Invoke();
    // The squash has its own duration and can outlast the flip, so one left from the previous flip
    // is stopped before the next begins.
    StopRoutine("SquashStretchCRT");
    StartRoutine("SquashStretchCRT", SquashStretchCRT());
    // Objects of both the old and the new side take this one state during the turn;
    // ShowSideObjects sorts them out again at the end.
    for (const auto& object : _objectsActiveList)
        if (object) object->SetActive(_objectActiveStateInFlip);

    engine::Transform* rotated = _transformToFlip.Get();
    engine::Vector3 offset = _rotationOffset;
    // An empty list falls back to the plain offset instead of reading past its end.
    if (_useRotationOffsetList && !_rotationOffsetList.empty()) {
        const int count = static_cast<int>(_rotationOffsetList.size());
        // C++ keeps the sign of a remainder, so the count is added and the remainder taken again:
        // with 3 entries, index -1 gives -1, then 2, a valid position.
        RotationData& entry = _rotationOffsetList[((_rotationOffsetIndex % count) + count) % count];
        rotated = entry.RotationTransform.Get();
        offset = entry.RotationOffset;
        // The poses are set before the start angles are read below, so a pose on the turning
        // object itself becomes part of its start.
        entry.Apply();
        _rotationOffsetIndex = (_rotationOffsetIndex + 1) % count;
    }
    const engine::Vector3 start = rotated ? rotated->LocalEulerAngles() : engine::Vector3{0.0f};
    // The turn is interpolated as Euler angles, so it follows the offset's full size and
    // direction: from 0 by 180 it passes 90 halfway, and an offset of 360 makes a whole turn.
    const engine::Vector3 end = start + offset;
    // The lift is measured from the local origin, not from the position at the start, so the
    // position curve must end at 0 for the body to come back down to it. Without a turning
    // transform the lift still plays.
    const auto pose = [&](float u) {
        if (_transformToFlip)
            _transformToFlip->SetLocalPosition(_positionOffset * _flipAnimationPositionCurve.Evaluate(u));
        if (rotated)
            rotated->SetLocalRotation(
                engine::Euler(engine::Lerp(start, end, _flipAnimationRotationCurve.Evaluate(u))));
    };
    for (float t = 0.0f; t < _flipDuration; t += engine::Time::Delta()) {
        pose(t / _flipDuration);
        co_await engine::NextFrame();
    }
    // Sets the exact end pose, which the loop stops short of; with a duration of zero this is the
    // only pose applied.
    pose(1.0f);
    _isFlipping = false;
    // Wraps round the sides: with two, 0 becomes 1 and 1 becomes 0. A count of zero or less gives
    // side 0 and avoids a remainder by zero.
    _currentSideIndex = _sideCount > 0 ? (_currentSideIndex + 1) % _sideCount : 0;
    ShowSideObjects();
}

// The sign of the curve picks the target scale. With the default scales, 0.5 gives (0.9, 1.1,
// 0.9), a stretch, and -0.5 gives (1.125, 0.875, 1.125), a squash.
void PlimsyPlayerPickupController::ApplySquashStretch(float curvePosition) {
    if (!_flipSquashStretchTransform) return;
    const float a = _flipSquashStretchCurve.Evaluate(curvePosition);
    _flipSquashStretchTransform->SetLocalScale(
        a >= 0.0f ? engine::Lerp(_flipSquashStretchScale0, _flipSquashStretchScale1, a)
                  : engine::Lerp(_flipSquashStretchScale0, _flipSquashStretchScaleM1, -a));
}

engine::Routine PlimsyPlayerPickupController::SquashStretchCRT() {
    for (float t = 0.0f; t < _flipSquashStretchDuration; t += engine::Time::Delta()) {
        ApplySquashStretch(t / _flipSquashStretchDuration);
        co_await engine::NextFrame();
    }
    // The curve's value at 1 sets the scale that remains until the next flip; it has to be 0 there
    // to leave the neutral scale.
    ApplySquashStretch(1.0f);
}

// Scales the flipped transform from one towards _scaleOffset and sets it back to one at the end,
// whatever the curve's last value. The squash also writes a local scale, so the two need different
// transforms or they overwrite each other.
engine::Routine PlimsyPlayerPickupController::PickupCRT() {
    for (float t = 0.0f; t < _pickupDuration; t += engine::Time::Delta()) {
        if (_transformToFlip)
            _transformToFlip->SetLocalScale(
                engine::Lerp(engine::Vector3{1.0f}, _scaleOffset,
                             _pickupAnimationScaleCurve.Evaluate(t / _pickupDuration)));
        co_await engine::NextFrame();
    }
    if (_transformToFlip) _transformToFlip->SetLocalScale(engine::Vector3{1.0f});
}

void PlimsyPlayerPickupController::Pickup(PlimsyPickupController& pickup) {
    // A negative index matches either side. A matching pickup returns from this branch, so an
    // obstacle of the player's own side raises only the good event.
    if (pickup.Index() < 0 || pickup.Index() == _currentSideIndex) {
        OnGoodPickup.Invoke();
        if (pickup.DoesPlayerScale()) {
            StopRoutine("PickupCRT");
            StartRoutine("PickupCRT", PickupCRT());
        }
        return;
    }
    // Must come before Lose: the face controller starts its routine on this event and stops it on
    // OnLose, so the reverse order would let the frown fade.
    OnBadPickup.Invoke();
    if (_scaleOnBadPickup && pickup.DoesPlayerScale()) {
        StopRoutine("PickupCRT");
        StartRoutine("PickupCRT", PickupCRT());
    }
    // Lose acts only while the player is running, so a wrong pickup after the level has ended does
    // not end it again.
    if (_loseOnIncorrectPickup && _mainController) _mainController->Lose();
    if (pickup.IsObstacle()) OnObstaclePickup.Invoke();
}
