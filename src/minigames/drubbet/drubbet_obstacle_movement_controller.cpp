/*
 * Shifts the body by velocity times step time on each physics tick: -10 over 0.02 seconds gives
 * -0.2 along z.
 */
#include "minigames/drubbet/drubbet_obstacle_movement_controller.h"

#include "engine/object/world_time.h"
#include "engine/physics/rigidbody.h"

DESCRIBE(DrubbetObstacleMovementController, engine::Component) { FIELDS(_speed, _rigidbody); }

void DrubbetObstacleMovementController::PhysicsTick() {
    if (engine::Rigidbody* body = _rigidbody.Get())
        body->MovePosition(body->Position() + _speed * engine::Time::Delta());
}
