// Zones that mow the particles of the kill controller carried by whatever body enters them.
#pragma once

#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"

// A flat circle of _radius around the zone.
class ParticleSystemKillWorldSpaceCircleController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemKillWorldSpaceCircleController>& type);
    // One kill pass of the remembered controller; nothing when none is remembered.
    void Execute();

private:
    void TriggerEntered(engine::Collider& other) override;
    void AuthoringReset() override;

    bool _executeOnTriggerEnter = true;
    float _radius = 1.0f;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<ParticleSystemPeriodicProximityKillController> _killController;
};

// A flat box of _size.x by _size.z around the zone.
class ParticleSystemKillWorldSpaceRectangleController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemKillWorldSpaceRectangleController>& type);
    void Execute();

private:
    void TriggerEntered(engine::Collider& other) override;
    void AuthoringReset() override;

    bool _executeOnTriggerEnter = true;
    engine::Vector3 _size{1.0f};
    engine::Ref<engine::Transform> _transform;
    engine::Ref<ParticleSystemPeriodicProximityKillController> _killController;
};
