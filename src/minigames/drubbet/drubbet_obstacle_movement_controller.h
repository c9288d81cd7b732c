// Moves a Drubbet obstacle's body at a constant velocity, toward the player by default.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Rigidbody;
}

class DrubbetObstacleMovementController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetObstacleMovementController>& type);

private:
    void PhysicsTick() override;

    engine::Vector3 _speed{0.0f, 0.0f, -10.0f};  // units per second
    engine::Ref<engine::Rigidbody> _rigidbody;
};
