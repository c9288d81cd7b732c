// A Zorbel slow zone: brakes the runner inside it and pulls it toward the zone's centre line.
#pragma once

#include "engine/object/component.h"

class ZorbelZoneController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelZoneController>& type);

private:
    void AuthoringReset() override;
    void Started() override;
    // The speed taken on entry is given back on exit.
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    // In every player state; a runner on the centre line is pulled toward +x.
    void TriggerStayed(engine::Collider& other) override;

    engine::Ref<engine::Transform> _transform;
    float _xSpeed = 1.0f;         // units per second
    float _zSpeedOffset = -2.0f;  // units per second
    float _myX = 0.0f;
};
