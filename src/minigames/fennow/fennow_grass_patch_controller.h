// A patch of grass on the Fennow track: while the shark swims through it, the grass bends toward the
// shark's grass point, is cleared near it, and the ground under it is painted into a trail.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/scene_event.h"

class ParticleSystemPeriodicProximityKillController;
class ParticleSystemPeriodicRotationController;
class WorldSpaceUVPaintingController;

class FennowGrassPatchController : public engine::Component {
public:
    static void Describe(engine::Type<FennowGrassPatchController>& type);

    bool HasTransform() const { return _hasTransform; }
    // Starts following `t`, or stops when it is empty; hands it to the patch's controllers, which run only
    // while they have a target.
    void SetTransform(engine::Ref<engine::Transform> t);

    // The patches that follow a target now, shared by all patches.
    static const std::vector<engine::Ref<FennowGrassPatchController>>& Following();

    engine::SceneEvent<> OnEnter;

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void Destroyed() override;

    engine::Ref<ParticleSystemPeriodicRotationController> _rotationController;
    engine::Ref<ParticleSystemPeriodicProximityKillController> _proximityKillController;  // optional
    engine::Ref<WorldSpaceUVPaintingController> _paintingController;
    bool _hasTransform = false;
};
