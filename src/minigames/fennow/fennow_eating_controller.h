// The shark's bite: a short leap and pitch of its mouth on release, during which whatever it meets is
// eaten; an obstacle met outside a bite kills it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/content/layer_mask.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/time/routine.h"

class FennowEdibleObjectController;
class FennowPlayerMainController;

class FennowEatingController : public engine::Component {
public:
    static void Describe(engine::Type<FennowEatingController>& type);

    // Starts a bite unless one is in progress.
    void EatJump();
    // Kills the shark unless it is biting.
    void Damage();
    // The same, from a thing that the shark touched: that thing is then the one that killed it.
    void Damage(FennowEdibleObjectController& source);

    bool IsEating() const { return _isEating; }
    // The thing whose touch killed the shark, empty until one has.
    FennowEdibleObjectController* Killer() const;

    engine::SceneEvent<> CustomEvent;
    engine::SceneEvent<> OnStartEating;
    engine::SceneEvent<> OnStopEating;
    SafeEvent<float> OnEat;  // the value of each thing eaten

private:
    void TriggerEntered(engine::Collider& other) override;
    engine::Routine EatCRT();
    void SetPose(float p);

    engine::Ref<FennowPlayerMainController> _mainController;
    engine::LayerMask _edibleObjectLayer;
    engine::Ref<engine::Transform> _eatPositionTransform;
    engine::Ref<engine::Transform> _eatRotationTransform;
    float _eatDuration = 1.0f;  // seconds
    float _yOffset = 0.25f;
    engine::AnimationCurve _yCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _xAngle = -30.0f;  // degrees about x
    engine::AnimationCurve _xCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _customEventTime = 0.5f;  // seconds into the bite
    bool _isJumpAutomatic = false;
    bool _isEating = false;
    engine::Ref<FennowEdibleObjectController> _killer;
};
