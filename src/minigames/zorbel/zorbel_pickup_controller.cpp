/*
 * Moves a piece through its life: lying on the track, pushed away or picked up, flying to an
 * attach point, and finally dropped. The trigger methods decide on the pickup from the player's
 * sign and distance, and PhysicsTick pushes a free piece away from a player that isn't positive.
 * PickUp hands the piece to the player; Attach starts the flight, and PickupCRT carries it out.
 * _didGetPickedUp ends the free phase for good, as nothing here clears it, so a dropped piece
 * can't be collected again.
 */
#include "minigames/zorbel/zorbel_pickup_controller.h"

#include "engine/content/layer_mask.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

using engine::Vector3;

DESCRIBE(ZorbelPickupController, engine::Component) {
    FIELDS(_countAsPickup, _myTransform, _didGetPickedUp, _tweenDuration, _tweenCurve, _useAttachRotation,
           _resetRotationOnAttach, _randomizeRotationYOnAttach, _transformToResetRotation,
           _didAttachFirstTime, _isMagnet, _attachTransform, _attachPositionOffset, _newLayerName,
           _dropGameObjectForRigidbody, _objectsToChangeLayerList, OnDrop, _attachPointType, _moveAwaySpeed,
           _moveAwayXRange, _canMoveOnZ, _pickupRadius, _pickupRadiusIfPlayerNegative, OnFirstTriggerEnter,
           OnPickupStart, OnPickupEnd, OnAttachStart, OnAttachPlayerStart, OnAttachMagnetStart, OnAttachEnd,
           OnAttachPlayerEnd, OnAttachMagnetEnd, OnAttachEndPosition, _attachEndDelay, OnAttachEndDelayed,
           _pickupController, _initialParent, _didHaveFirstTriggerEnter);
    OPERATIONS(Drop);
}

namespace {

ZorbelPlayerPickupController* PlayerOf(engine::Collider& other) {
    return other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>();
}

}  // namespace

void ZorbelPickupController::AuthoringReset() { _myTransform = &GetTransform(); }

// Remembered before any flight changes the parent, because Drop puts the piece back under it.
void ZorbelPickupController::Started() { _initialParent = GetTransform().Parent(); }

void ZorbelPickupController::PickUp(ZorbelPlayerPickupController& pickupController) {
    // Set first, so that triggers and the push already ignore the piece while AddPickup and the
    // listeners run.
    _didGetPickedUp = true;
    pickupController.AddPickup(*this);
    OnPickupStart.Invoke();
}

void ZorbelPickupController::TriggerEntered(engine::Collider& other) {
    if (_didGetPickedUp) return;
    ZorbelPlayerPickupController* player = PlayerOf(other);
    if (!player) return;
    if (!_didHaveFirstTriggerEnter) {
        OnFirstTriggerEnter.Invoke();
        _didHaveFirstTriggerEnter = true;
    }
    // Stored even when the player isn't positive, since PhysicsTick needs it for the push.
    _pickupController = player;
    if (player->IsPositive()) PickUp(*player);
}

// Covers what entering leaves open: a player that isn't positive but gets close enough in spite of
// the push, and one that turns positive while already inside the trigger.
void ZorbelPickupController::TriggerStayed(engine::Collider& other) {
    if (_didGetPickedUp) return;
    ZorbelPlayerPickupController* player = PlayerOf(other);
    if (!player) return;
    const Vector3 offset = player->GetTransform().Position() - _myTransform->Position();
    // Height is left out, so a tall stack or a raised pivot makes no difference. Offsets of 3 and
    // 4 give 25, which just meets a radius of 5.
    const float distanceSquared = offset.x * offset.x + offset.z * offset.z;
    const float radius = player->IsPositive() ? _pickupRadius : _pickupRadiusIfPlayerNegative;
    if (distanceSquared <= radius * radius) PickUp(*player);
}

void ZorbelPickupController::TriggerExited(engine::Collider& other) {
    if (PlayerOf(other)) _pickupController = nullptr;
}

void ZorbelPickupController::PhysicsTick() {
    if (_didGetPickedUp) return;
    ZorbelPlayerPickupController* player = _pickupController.Get();
    if (!player || player->IsPositive()) return;
    // The offset itself, not its direction: the push grows with the distance.
    const Vector3 piece = _myTransform->Position();
    const Vector3 away = piece - player->GetTransform().Position();
    // A piece 2 units to the side, with a speed of 3 and a step of 0.02, moves 0.12 further away.
    // Height never changes, and z changes only with _canMoveOnZ.
    Vector3 moved =
        piece + Vector3{away.x, 0.0f, _canMoveOnZ ? away.z : 0.0f} * _moveAwaySpeed * engine::Time::Delta();
    // Keeps the push from driving the piece past its allowed world x range.
    moved.x = engine::Clamp(moved.x, _moveAwayXRange.x, _moveAwayXRange.y);
    _myTransform->SetPosition(moved);
}

void ZorbelPickupController::Attach(engine::Transform& attachTransform, Vector3 attachPositionOffset,
                                    bool unparentImmediately, bool isMagnet, ZorbelAttachPointType pointType,
                                    CompletedCallback onCompleted) {
    // Point type and callback are stored before the flight starts, because the routine uses the
    // callback on landing. The shorter overload leaves both as they were.
    _attachPointType = pointType;
    _onCompleted = std::move(onCompleted);
    Attach(attachTransform, attachPositionOffset, unparentImmediately, isMagnet);
}

void ZorbelPickupController::Attach(engine::Transform& attachTransform, Vector3 attachPositionOffset,
                                    bool unparentImmediately, bool isMagnet) {
    _isMagnet = isMagnet;
    if (unparentImmediately) _myTransform->SetParent(nullptr);
    _attachTransform = attachTransform;
    _attachPositionOffset = attachPositionOffset;
    // A piece can be sent off again in mid-flight. The old routine must end first, or two of them
    // would set the position in turn; the new one starts from wherever the piece is now.
    StopRoutine("PickupCRT");
    StartRoutine("PickupCRT", PickupCRT());
}

engine::Routine ZorbelPickupController::PickupCRT() {
    OnAttachStart.Invoke();
    (_isMagnet ? OnAttachMagnetStart : OnAttachPlayerStart).Invoke();
    engine::Transform& piece = *_myTransform;
    const Vector3 startPosition = piece.Position();
    const engine::Quaternion startRotation = piece.Rotation();
    // Worked out anew on each use, so the flight homes in on a point that moves with its owner.
    // TransformVector turns the offset with the attach transform.
    const auto target = [this] {
        return _attachTransform->Position() + _attachTransform->TransformVector(_attachPositionOffset);
    };
    // A duration of zero skips the loop, and with it the division, so the piece lands at once.
    for (float t = 0.0f; t < _tweenDuration; t += engine::Time::Delta()) {
        const float c = _tweenCurve.Evaluate(t / _tweenDuration);
        piece.SetPosition(engine::Lerp(startPosition, target(), c));
        if (_useAttachRotation)
            piece.SetRotation(engine::Slerp(startRotation, _attachTransform->Rotation(), c));
        co_await engine::NextFrame();
        // The point went with its player (a level left mid-flight): the piece stays where it is.
        if (!_attachTransform) co_return;
    }
    // The loop ends before t reaches the full duration, so the last step falls short of the
    // target; this closes the gap.
    piece.SetPosition(target());
    if (_useAttachRotation) piece.SetRotation(_attachTransform->Rotation());
    // Parented only now: during the flight the position is blended in world space, and from here
    // on the piece moves with its point.
    piece.SetParent(_attachTransform.Get());
    if (engine::Transform* child = _transformToResetRotation.Get()) {
        // The reset takes precedence when both options are on.
        if (_resetRotationOnAttach) {
            child->SetLocalRotation(engine::kIdentity);
        } else if (_randomizeRotationYOnAttach) {
            const float yaw = engine::World::Current().GetRandom().Range(0.0f, 360.0f);
            child->SetLocalRotation(engine::AngleAxis(yaw, engine::kUp));
        }
    }
    // OnPickupEnd marks the first landing only; a later one, such as on a magnet after the player,
    // raises just the attach events.
    if (!_didAttachFirstTime) {
        OnPickupEnd.Invoke();
        _didAttachFirstTime = true;
    }
    OnAttachEnd.Invoke();
    (_isMagnet ? OnAttachMagnetEnd : OnAttachPlayerEnd).Invoke();
    OnAttachEndPosition.Invoke(piece.Position());
    // Taken before the call: the callback may start another flight with its own.
    if (CompletedCallback completed = std::exchange(_onCompleted, nullptr)) completed(*this);
    // A new Attach or a Drop during this wait stops the routine, and the delayed event is then not
    // raised.
    co_await engine::Seconds(_attachEndDelay);
    OnAttachEndDelayed.Invoke();
}

void ZorbelPickupController::Drop() {
    // A flight still running would go on setting the position and parent the piece to its point
    // again.
    StopRoutine("PickupCRT");
    _myTransform->SetParent(_initialParent.Get());
    // An unknown layer name gives a negative index, and the objects then keep their layers.
    const int layer = engine::LayerMask::NameToLayer(_newLayerName);
    for (const auto& object : _objectsToChangeLayerList)
        if (object && layer >= 0) object->SetLayer(layer);
    // The body is added only at the drop, so that physics takes over the fall once no routine
    // moves the piece any more.
    auto& body = _dropGameObjectForRigidbody->AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(false);
    body.SetUseGravity(true);
    OnDrop.Invoke();
}
