// Physics feedback for destruction: pieces thrown apart, and a hierarchy's bodies pushed from a hit point.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"

// Frees its pieces from their parents, gives them bodies, spins and pushes them apart and destroys them
// later.
class ExplodeEffect : public engine::Component {
public:
    static void Describe(engine::Type<ExplodeEffect>& type);

    // Throws every piece that still exists, again if it was thrown before.
    void Execute();

    engine::SceneEvent<> OnBeforeExplode;

private:
    void Enabled() override;

    bool _executeOnEnable = false;
    float _forceAmount = 20.0f;
    bool _useForceAmountRange = false;
    engine::Vector2 _forceAmountRange{10.0f, 20.0f};
    float _rotationImpulse = 180.0f;
    bool _useRotationImpulseRange = false;
    engine::Vector2 _rotationImpulseRange{180.0f, 360.0f};
    float _delayBeforeDestroy = 3.0f;  // seconds of game time, for each piece
    bool _isRotationTorqueRelative = false;
    engine::ForceMode _torqueForceMode = engine::ForceMode::Acceleration;
    std::vector<engine::Ref<engine::GameObject>> _objects;
};

// Pushes the bodies of listed objects away from a hit point, by a blast or by a directed impulse.
class ExplosionForceEffect : public engine::Component {
public:
    static void Describe(engine::Type<ExplosionForceEffect>& type);

    // Lists the objects of every body on this object and below it (active ones, hierarchy order).
    void CacheAllRigidbodiesInChildren();
    void Hit();
    void Hit(engine::Ref<engine::Transform> t);
    // The first hit also destroys ComponentsToRemove; every hit pushes all bodies.
    void Hit(const engine::Vector3& fromPosition);

    std::vector<engine::Ref<engine::Component>> ComponentsToRemove;
    std::vector<engine::Ref<engine::GameObject>> BodyGameObjects;

private:
    bool _useExplosionForce = true;
    float _forceAmount = 0.0f;
    float _forceUpwardsModifier = 2.0f;
    float _explosionRadius = 10.0f;
    float _forceForward = 0.0f;
    float _forceInDirection = 250.0f;
    float _forceUp = 100.0f;
    bool _randomHorizontalSign = true;
    engine::Vector2 _randomForceHorizontal{-50.0f, 50.0f};
    bool _setForceYToZero = true;
    bool _changeLayerOnHitRigidbodies = true;
    int _changeLayerIndex = 0;
};
