// TriggerChangeHealthEffect: changes the health of whatever enters its trigger, once or once per entity.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/physics/collider.h"
#include "toolkit/health/health_entity_controller.h"

class TriggerChangeHealthEffect : public engine::Component {
public:
    static void Describe(engine::Type<TriggerChangeHealthEffect>& type);

    engine::SceneEvent<> OnHealthChange;

private:
    void TriggerEntered(engine::Collider& other) override;

    float _healthChange = 1.0f;
    bool _triggerColliderShouldHaveTag = false;
    std::string _tag = "Player";
    bool _canDestroy = false;
    // Off: each health controller is changed at most once, however often it enters.
    bool _canOnlyBeTriggeredOnce = true;
    bool _isTriggered = false;
    std::vector<engine::Ref<HealthEntityController>> _collidedHealthControllerSet;
};
