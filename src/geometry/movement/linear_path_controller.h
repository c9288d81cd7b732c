// Carries a movable target along a linear path at a speed, turning it about the vertical only.
#pragma once

#include "geometry/movement/abstract_movement_controllable.h"
#include "geometry/movement/linear_path_sampler.h"

class LinearPathController : public engine::Component {
public:
    static void Describe(engine::Type<LinearPathController>& type);

    // Measures the path and starts from its beginning.
    void Setup();
    void SetTSpeedFactor(float t) { TSpeedFactor = t; }
    void UpdatePosition();

    engine::Ref<::LinearPathSampler> LinearPathSampler;
    engine::Ref<AbstractMovementControllable> Controllable;
    float UnitSpeed = 5.0f;  // units per second
    bool CanUpdate = false;
    float TSpeed = 0.1f;
    float TSpeedFactor = 1.0f;
    float TCurrent = 0.0f;

private:
    void Tick() override;
};
