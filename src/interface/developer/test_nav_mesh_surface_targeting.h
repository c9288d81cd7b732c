// Test-scene navigation by clicking: each press of the primary pointer sends the entity to the point of
// the ground plane y = 0 under it, and the entity's stages are logged.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class NavMeshAgentVelocityView;
class NavMeshEntityController;

class TestNavMeshSurfaceTargeting : public engine::Component {
public:
    static void Describe(engine::Type<TestNavMeshSurfaceTargeting>& type);

    void SetMoveFactor(float f) { DebugMoveFactor = f; }

    float DebugMoveFactor = 0.0f;
    float DebugSpeed = 0.0f;  // the velocity view's last magnitude

private:
    void Started() override;
    void Tick() override;

    engine::Ref<NavMeshEntityController> _navMeshEntityController;
    engine::Ref<NavMeshAgentVelocityView> _navMeshAgentVelocityView;
};
