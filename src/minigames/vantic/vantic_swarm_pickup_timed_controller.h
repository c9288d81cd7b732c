// A Vantic draining zone: takes a bee from the swarm inside it at every tick of physics time.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"

class VanticPlayerSwarmMainController;

class VanticSwarmPickupTimedController : public engine::Component {
public:
    static void Describe(engine::Type<VanticSwarmPickupTimedController>& type);

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void PhysicsTick() override;

    float _tickDelay = 0.5f;  // seconds of physics time
    int _tickOffset = -1;
    bool _tickOnEnter = false;
    engine::LayerMask _layerMask;
    float _currentTickDelay = 0.0f;
    engine::Ref<VanticPlayerSwarmMainController> _swarmController;
};
