// Keeps scattering random templates ahead of a moving target along an axis, like scenery on an endless road.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"

// The line is filled InitialSpawnDistance at Setup and kept ForwardSpawnDistance ahead of the target while
// the level updates; Unsetup removes every instance.
class PositionBasedSpawnerBehaviour : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<PositionBasedSpawnerBehaviour>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;
    // Places one instance a random gap further along the axis; false when the list has no template.
    bool Spawn();

    engine::Vector3 TargetPositionAxisMultiplier{0.0f, 0.0f, 1.0f};  // the advance axis, per component
    engine::Vector3 HorizontalVector{1.0f, 0.0f, 0.0f};
    engine::Vector3 VerticalVector{0.0f, 1.0f, 0.0f};
    engine::Vector3 Offset{0.0f, 20.0f, 50.0f};  // origin of the spawn line
    float InitialSpawnDistance = 50.0f;
    float ForwardSpawnDistance = 50.0f;
    engine::Vector2 AxisOffsetRange{5.0f, 10.0f};  // each bound raised to 1 when not positive
    engine::Vector2 HorizontalRange{-15.0f, 15.0f};
    engine::Vector2 VerticalRange{-5.0f, 5.0f};
    engine::Vector3 ScaleRangeMin{1.0f};
    engine::Vector3 ScaleRangeMax{1.0f};
    engine::Vector3 RotationRangeMin{0.0f};  // euler degrees
    engine::Vector3 RotationRangeMax{0.0f};
    std::vector<engine::Ref<engine::GameObject>> PrefabList;
    engine::Ref<engine::Transform> TargetTransform;
    float LastAxisPosition = 0.0f;  // how far along the axis the line is filled
    std::vector<engine::Ref<engine::GameObject>> InstanceList;
};
