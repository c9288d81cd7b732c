/*
 * Flies a ball by writing its velocity to the body instead of leaving it to the physics. Enabling
 * it sets the speed and starts the despawn timer, which goes through the cannon manager so that
 * the ball leaves its list before CustomDestroy removes the object. The first glass touched is
 * reported to the same manager.
 */
#include "minigames/crendle/crendle_ball.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/crendle/crendle_cannon_manager.h"
#include "minigames/crendle/crendle_glass.h"

DESCRIBE(CrendleBall, engine::Component) {
    FIELDS(MyRigidbody, TimeToDespawn, Velocity, MinVelocity, VelocityZDeceleration, OnGameplayDestroyEvent,
           _didCollideFirstGlass);
    OPERATIONS(DestroyTimed, CustomDestroy);
}

void CrendleBall::Created() {
    if (!MyRigidbody) MyRigidbody = GetGameObject().GetComponent<engine::Rigidbody>();
}

void CrendleBall::Enabled() {
    CallLater("DestroyTimed", TimeToDespawn, [this] { DestroyTimed(); });
    MyRigidbody->SetVelocity(Velocity);
}

void CrendleBall::PhysicsTick() {
    // Slows a ball flying toward negative z: at -50 with a deceleration of 5, a step of 0.02 s
    // gives -49.9. The min keeps it from passing MinVelocity.
    if (Velocity.z < MinVelocity)
        Velocity.z = std::min(MinVelocity, Velocity.z + VelocityZDeceleration * engine::Time::FixedStep());
    // Written anew at each step, so a collision does not slow or deflect the flight for long.
    MyRigidbody->SetVelocity(Velocity);
}

void CrendleBall::ContactEntered(const engine::Contact& contact) {
    // Reports one glass per ball; later glasses and other objects are ignored.
    if (_didCollideFirstGlass || !contact.other ||
        !contact.other->GetGameObject().GetComponent<CrendleGlass>())
        return;
    _didCollideFirstGlass = true;
    Must(CrendleCannonManager::Instance()).OnBallCollidedFirstGlass(*this);
}

void CrendleBall::DestroyTimed() { Must(CrendleCannonManager::Instance()).OnBallDestroy(*this); }

void CrendleBall::CustomDestroy(bool isGameplay) {
    if (isGameplay) OnGameplayDestroyEvent.Invoke();
    engine::Destroy(GetGameObject());
}
