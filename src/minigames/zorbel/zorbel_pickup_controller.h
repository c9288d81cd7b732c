// A loose Zorbel piece: taken by a positive player on contact or by any player close enough, pushed away by a
// negative one, flown onto an attach point or a magnet, and dropped under gravity.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/scene_events.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "minigames/zorbel/zorbel_player_attach_point_controller.h"

class ZorbelPlayerPickupController;

class ZorbelPickupController : public engine::Component {
public:
    using CompletedCallback = std::function<void(ZorbelPickupController&)>;

    static void Describe(engine::Type<ZorbelPickupController>& type);

    bool CountAsPickup() const { return _countAsPickup; }
    engine::Transform* Transform() const { return _myTransform.Get(); }
    ZorbelAttachPointType AttachPointType() const { return _attachPointType; }
    bool DidGetPickedUp() const { return _didGetPickedUp; }

    // Flies to attachTransform's point at attachPositionOffset (in its space), replacing a running flight;
    // onCompleted is called once, when the piece lands.
    void Attach(engine::Transform& attachTransform, engine::Vector3 attachPositionOffset,
                bool unparentImmediately, bool isMagnet, ZorbelAttachPointType pointType,
                CompletedCallback onCompleted);
    // Keeps the callback of an earlier flight.
    void Attach(engine::Transform& attachTransform, engine::Vector3 attachPositionOffset,
                bool unparentImmediately, bool isMagnet);
    // Back under the piece's first parent, on the drop layer, falling.
    void Drop();

    engine::SceneEvent<> OnDrop;
    engine::SceneEvent<> OnFirstTriggerEnter;
    engine::SceneEvent<> OnPickupStart;
    engine::SceneEvent<> OnPickupEnd;
    engine::SceneEvent<> OnAttachStart;
    engine::SceneEvent<> OnAttachPlayerStart;
    engine::SceneEvent<> OnAttachMagnetStart;
    engine::SceneEvent<> OnAttachEnd;
    engine::SceneEvent<> OnAttachPlayerEnd;
    engine::SceneEvent<> OnAttachMagnetEnd;
    SceneEventVector3 OnAttachEndPosition;
    engine::SceneEvent<> OnAttachEndDelayed;

private:
    void AuthoringReset() override;
    void Started() override;
    void TriggerEntered(engine::Collider& other) override;
    void TriggerStayed(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void PhysicsTick() override;
    engine::Routine PickupCRT();
    void PickUp(ZorbelPlayerPickupController& pickupController);

    bool _countAsPickup = true;
    engine::Ref<engine::Transform> _myTransform;
    bool _didGetPickedUp = false;
    float _tweenDuration = 0.5f;  // seconds
    engine::AnimationCurve _tweenCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _useAttachRotation = false;
    bool _resetRotationOnAttach = true;
    bool _randomizeRotationYOnAttach = true;
    engine::Ref<engine::Transform> _transformToResetRotation;
    bool _didAttachFirstTime = false;
    bool _isMagnet = false;
    engine::Ref<engine::Transform> _attachTransform;
    engine::Vector3 _attachPositionOffset{0.0f};
    std::string _newLayerName = "NonPlayer";
    engine::Ref<engine::GameObject> _dropGameObjectForRigidbody;
    std::vector<engine::Ref<engine::GameObject>> _objectsToChangeLayerList;
    ZorbelAttachPointType _attachPointType = ZorbelAttachPointType::Left;
    CompletedCallback _onCompleted;
    float _moveAwaySpeed = 2.0f;
    engine::Vector2 _moveAwayXRange{-3.0f, 3.0f};
    bool _canMoveOnZ = false;
    float _pickupRadius = 2.5f;  // in the horizontal plane
    float _pickupRadiusIfPlayerNegative = 2.5f;
    float _attachEndDelay = 0.2f;  // seconds
    engine::Ref<ZorbelPlayerPickupController> _pickupController;
    engine::Ref<engine::Transform> _initialParent;
    bool _didHaveFirstTriggerEnter = false;
};
