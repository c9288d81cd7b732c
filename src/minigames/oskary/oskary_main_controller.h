// Oskary's level controller: spawns the swordsman, points the camera at him, passes the drag on, frames his
// fall when he loses and clears him away.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/transform.h"
#include "engine/time/routine.h"

class FollowTargetTransformController;
class GameplayBehaviourInputManagerDraggable;
class OskaryPlayerMainController;

class OskaryMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<OskaryMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void OnDragChangedDeltaFromLastMove(engine::Vector3 delta);

    OskaryPlayerMainController* Player() const { return _playerMainControllerInstance.Get(); }

private:
    void Created() override;
    void FrameTheLoss();
    engine::Routine LossViewCRT();

    engine::Ref<engine::GameObject> _playerPrefab;
    engine::Ref<FollowTargetTransformController> _followController;
    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    engine::Ref<OskaryPlayerMainController> _playerMainControllerInstance;
    // On a loss the camera eases, inside its rig, from where the scene placed it to this view, so that the
    // fallen swordsman and his spikes stand mid-screen, clear of the loss screen's words.
    engine::Ref<engine::Transform> _camera;
    engine::Vector3 _lossViewPosition{0.0f};
    engine::Vector3 _lossViewRotation{0.0f};  // degrees
    float _lossViewTime = 0.8f;               // seconds of game time
    engine::AnimationCurve _lossViewCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 _placedCameraPosition{0.0f};
    engine::Quaternion _placedCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
