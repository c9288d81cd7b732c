// Tells scenes whenever a navigation agent's velocity changes, and its speed with it.
#pragma once

#include "core/events/scene_events.h"
#include "engine/object/component.h"

namespace engine {
class NavMeshAgent;
}

class NavMeshAgentVelocityView : public engine::Component {
public:
    static void Describe(engine::Type<NavMeshAgentVelocityView>& type);

    SceneEventVector3 OnVelocityChanged;
    SceneEventFloat OnVelocityMagnitudeChanged;

private:
    void Started() override;
    void Tick() override;

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Vector3 _lastVelocity{0.0f};
};
