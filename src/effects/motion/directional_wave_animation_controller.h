// DirectionalWaveAnimationController: a wave of rises and spins sweeping across its targets in a direction.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"
#include "engine/object/transform.h"
#include "engine/time/routine.h"

class DirectionalWaveAnimationController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<DirectionalWaveAnimationController>& type);

    // Starts a wave beside any that is running; without targets nothing runs.
    void StartAnimation();
    void Setup() override {}
    // Stops every wave, leaving the targets where they are.
    void Unsetup(bool isQuittingGameplay) override;

    float AnimationPreDelay = 0.25f;  // seconds of game time; none when 0 or less
    float AnimationDuration = 1.0f;   // seconds of each target's own motion
    engine::AnimationCurve AnimationCurvePosition;
    engine::Vector3 PositionBasedOffset{0.25f, 0.0f, 0.25f};  // seconds of delay per unit of world position
    engine::Vector3 AnimationPositionOffset{0.0f, 1.0f, 0.0f};
    bool UseAnimationCurveRotation = true;
    engine::AnimationCurve AnimationCurveRotation;
    float AnimationCurveRotationAmplitude = 720.0f;  // degrees
    engine::Vector3 AnimationCurveRotationDirection{1.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::Transform>> TargetTransforms;  // the first sets the wave's zero delay

private:
    engine::Routine AnimationCRT();
};
