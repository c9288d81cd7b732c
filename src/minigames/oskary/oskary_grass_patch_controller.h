// A patch of grass on the Oskary track: while the swordsman runs through it the grass bends toward him, is
// cleared around him and his path is painted into the ground; a mowing clears and paints a wider ring.
#pragma once

#include <vector>

#include "engine/object/component.h"

class ParticleSystemPeriodicProximityKillController;
class ParticleSystemPeriodicRotationController;
class WorldSpaceUVPaintingController;

class OskaryGrassPatchController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryGrassPatchController>& type);

    // Starts tracking `t` (each controller passes at once) or, when empty, stops and leaves the grass as is.
    void SetTransform(engine::Ref<engine::Transform> t);
    // Mows this patch around its target now.
    void ApplyPlayerCut();
    // Mows every patch that tracks the swordsman, in the order they began to.
    static void ApplyPlayerCutToAll();
    // The patches that track the swordsman now.
    static const std::vector<engine::Ref<OskaryGrassPatchController>>& Tracking();

    bool HasTransform() const { return _hasTransform; }

    engine::SceneEvent<> OnEnter;

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void Destroyed() override;

    engine::Ref<ParticleSystemPeriodicRotationController> _rotationController;
    engine::Ref<ParticleSystemPeriodicProximityKillController> _proximityKillController;
    engine::Ref<WorldSpaceUVPaintingController> _paintingController;
    float _playerKillParticleRadius = 1.2f;
    float _playerPaintUVRadius = 0.5f;
    bool _hasTransform = false;
};
