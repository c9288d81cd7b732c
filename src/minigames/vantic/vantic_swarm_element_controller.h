// One Vantic bee: a wandering body around its formation slot, the slot's own easing, and its flights to a
// point or after a transform.
#pragma once

#include <functional>

#include "core/events/scene_events.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class VanticSwarmElementController : public engine::Component {
public:
    static void Describe(engine::Type<VanticSwarmElementController>& type);

    // Records the present local position as the bee's slot.
    void Setup();
    // Eases the recorded slot (not the transform) to the new one; the formation carries the bee along.
    void TweenToNewStartingLocalPosition(engine::Vector3 newStartingLocalPosition);
    // A linear flight in world space; a running flight is not stopped.
    void TweenToDestination(engine::Vector3 position, float time, std::function<void()> onCompleted,
                            bool deactivateOnEnd);
    // Flies after the transform's position plus offset, then stays glued to it.
    void TweenToDestinationTransform(engine::Transform* targetTweenTransform,
                                     engine::Vector3 targetTweenOffset, float time,
                                     std::function<void()> onCompleted, bool deactivateOnEnd);

    engine::Transform* MyTransform() const { return _myTransform.Get(); }
    engine::Vector3 StartingLocalPosition() const { return _startingLocalPosition; }

    engine::SceneEvent<> OnReachEndDestination;

private:
    void Enabled() override;
    void Disabled() override;
    void LateTick() override;
    // The reach of the wander, around the wandering body.
    void DrawOverlay(engine::Overlay& overlay) override;
    engine::Routine CRT();
    engine::Routine TweenStartingPositionCRT();
    engine::Routine TweenToDestinationCRT(engine::Vector3 position, float time,
                                          std::function<void()> onCompleted, bool deactivateOnEnd);
    engine::Routine TweenToDestinationTransformCRT(engine::Ref<engine::Transform> target,
                                                   engine::Vector3 offset, float time,
                                                   std::function<void()> onCompleted, bool deactivateOnEnd);
    void Arrive(const std::function<void()>& onCompleted, bool deactivateOnEnd);

    engine::Ref<engine::Transform> _myTransform;
    engine::Ref<engine::Transform> _localMovementTransform;
    engine::Vector2 _scaleRange{0.8f, 1.0f};
    float _xyRadius = 0.1f;
    float _zRange = 0.25f;
    engine::Vector2 _randomPointTime{0.5f, 1.0f};  // seconds per wander leg
    float _tweenDestinationTime = 0.25f;           // seconds
    engine::AnimationCurve _tweenDestinationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 _startingLocalPosition{0.0f};
    engine::Vector3 _targetTweenPosition{0.0f};
    float _targetTweenTime = 0.0f;
    std::function<void()> _onCompleted;
    engine::Vector3 _newStartingLocalPosition{0.0f};
    bool _deactivateOnEnd = false;
    engine::Ref<engine::Transform> _targetTweenTransform;
    engine::Vector3 _targetTweenOffset{0.0f};
    bool _useLateUpdate = false;
};
