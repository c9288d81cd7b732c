/*
 * Compares the agent's velocity with the last one reported on every frame and raises both events
 * when they differ.
 */
#include "toolkit/navigation/nav_mesh_agent_velocity_view.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(NavMeshAgentVelocityView, engine::Component) {
    FIELDS(_navMeshAgent, _lastVelocity, OnVelocityChanged, OnVelocityMagnitudeChanged);
}

void NavMeshAgentVelocityView::Started() { _lastVelocity = _navMeshAgent->Velocity(); }

void NavMeshAgentVelocityView::Tick() {
    const engine::Vector3 velocity = _navMeshAgent->Velocity();
    // Equal within the engine's margin for vectors: a hundred-thousandth of a unit per second.
    if (engine::SqrMagnitude(velocity - _lastVelocity) < 1e-10f) return;
    OnVelocityChanged.Invoke(velocity);
    OnVelocityMagnitudeChanged.Invoke(engine::Magnitude(velocity));
    // Stored only after a report, so changes too small to report add up until they pass the
    // margin.
    _lastVelocity = velocity;
}
