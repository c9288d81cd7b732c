// A Crendle cannon ball: flies straight on at an imposed, slowly decaying speed, flings the glasses it
// touches and is removed after a few seconds.
#pragma once

#include "effects/relays/dispatch_receivers.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"

namespace engine {
class Rigidbody;
}

class CrendleBall : public engine::Component, public ICustomDestroy {
public:
    static void Describe(engine::Type<CrendleBall>& type);

    // Off the cannon's list, then removed as in play.
    void DestroyTimed();
    // isGameplay: removed in play (the event is raised) rather than cleared with the level.
    void CustomDestroy(bool isGameplay) override;

    engine::Ref<engine::Rigidbody> MyRigidbody;
    float TimeToDespawn = 3.0f;  // seconds of game time
    // Units per second, imposed every physics step; z changes in flight.
    engine::Vector3 Velocity{0.0f, 0.0f, -50.0f};
    float MinVelocity = -1.0f;           // the z velocity it slows toward
    float VelocityZDeceleration = 5.0f;  // units per second per second
    engine::SceneEvent<> OnGameplayDestroyEvent;

private:
    void Created() override;
    void Enabled() override;
    void PhysicsTick() override;
    void ContactEntered(const engine::Contact& contact) override;

    bool _didCollideFirstGlass = false;
};
