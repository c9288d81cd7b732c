/*
 * Two ways of throwing bodies about, both drawing their randomness from the current world's
 * generator. One effect runs through its list of pieces, frees each from its parent, makes it a
 * dynamic body, spins it, pushes it in a random direction and schedules its destruction. The other
 * works from a hit point: the shorter Hit forms resolve a position and pass it to the main one,
 * which destroys the listed components and then pushes the listed objects. Both add a body to an
 * object that has none.
 */
#include "effects/physics/explosion_effects.h"

#include "core/utilities/object_utility_qel.h"
#include "engine/math/random.h"
#include "engine/physics/explosion_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"

namespace {

// Returns the world's own generator by reference, so each draw here also advances the sequence for
// its other users.
engine::Random& Rng() { return engine::World::Current().GetRandom(); }

}  // namespace

DESCRIBE(ExplodeEffect, engine::Component) {
    FIELDS(_executeOnEnable, _forceAmount, _useForceAmountRange, _forceAmountRange, _rotationImpulse,
           _useRotationImpulseRange, _rotationImpulseRange, _delayBeforeDestroy, _isRotationTorqueRelative,
           _torqueForceMode, _objects, OnBeforeExplode);
    OPERATIONS(Execute);
}

void ExplodeEffect::Enabled() {
    if (_executeOnEnable) Execute();
}

void ExplodeEffect::Execute() {
    // Raised before the loop, so listeners still find the pieces under their parents; it is raised
    // even when the list is empty.
    OnBeforeExplode.Invoke();
    for (const engine::Ref<engine::GameObject>& ref : _objects) {
        engine::GameObject* piece = ref.Get();
        if (!piece) continue;
        // Once it has no parent, the piece no longer depends on a parent being active or moving.
        piece->GetTransform().SetParent(nullptr, true);
        piece->SetActive(true);
        auto& body = MonoUtilityQel::GetOrAddComponent<engine::Rigidbody>(*piece);
        body.SetInterpolates(true);
        // A kinematic body does not respond to forces, so this has to come before the torque and
        // the push.
        body.SetIsKinematic(false);

        // Only the direction of the random point is kept; spinSize alone decides how strong the
        // spin is.
        const engine::Vector3 spin = engine::Normalize(Rng().InsideUnitSphere());
        const float spinSize = _useRotationImpulseRange
                                   ? Rng().Range(_rotationImpulseRange.x, _rotationImpulseRange.y)
                                   : _rotationImpulse;
        if (_isRotationTorqueRelative) {
            body.AddRelativeTorque(spin * spinSize, _torqueForceMode);
        } else {
            body.AddTorque(spin * spinSize, _torqueForceMode);
        }
        // Already of length one, so with a range of 10 to 20 the impulse is between 10 and 20 in a
        // random direction.
        const engine::Vector3 push = Rng().OnUnitSphere();
        const float pushSize =
            _useForceAmountRange ? Rng().Range(_forceAmountRange.x, _forceAmountRange.y) : _forceAmount;
        body.AddForce(push * pushSize, engine::ForceMode::Impulse);

        // Owned by the piece, so it outlives this effect and ends with the piece.
        body.CallLater("DestroyPiece", _delayBeforeDestroy, [ref] {
            if (engine::GameObject* doomed = ref.Get()) engine::Destroy(*doomed);
        });
    }
}

DESCRIBE(ExplosionForceEffect, engine::Component) {
    FIELDS(ComponentsToRemove, BodyGameObjects, _useExplosionForce, _forceAmount, _forceUpwardsModifier,
           _explosionRadius, _forceForward, _forceInDirection, _forceUp, _randomHorizontalSign,
           _randomForceHorizontal, _setForceYToZero, _changeLayerOnHitRigidbodies, _changeLayerIndex);
    OPERATIONS(CacheAllRigidbodiesInChildren);
    // Hit has three forms, so each is listed with its signature to tell them apart.
    OVERLOAD(Hit, void());
    OVERLOAD(Hit, void(engine::Ref<engine::Transform>));
    OVERLOAD(Hit, void(const engine::Vector3&));
}

void ExplosionForceEffect::CacheAllRigidbodiesInChildren() {
    BodyGameObjects.clear();
    for (engine::Rigidbody* body : GetGameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        // The list holds the objects and not their bodies; Hit looks the body up again, or adds
        // one.
        BodyGameObjects.emplace_back(&body->GetGameObject());
    }
}

void ExplosionForceEffect::Hit() { Hit(GetTransform().Position()); }

void ExplosionForceEffect::Hit(engine::Ref<engine::Transform> t) { Hit(t->Position()); }

void ExplosionForceEffect::Hit(const engine::Vector3& fromPosition) {
    for (const engine::Ref<engine::Component>& component : ComponentsToRemove) {
        if (component) engine::Destroy(component.Get());
    }
    // Emptied so that later hits go straight to the pushing.
    ComponentsToRemove.clear();
    for (const engine::Ref<engine::GameObject>& ref : BodyGameObjects) {
        engine::GameObject& object = *ref;
        if (_changeLayerOnHitRigidbodies) object.SetLayer(_changeLayerIndex);
        auto& body = MonoUtilityQel::GetOrAddComponent<engine::Rigidbody>(object);
        if (_useExplosionForce) {
            engine::AddExplosionForce(body, _forceAmount, fromPosition, _explosionRadius,
                                      _forceUpwardsModifier, engine::ForceMode::Impulse);
            // The blast replaces the directed impulse: the direction, up, forward and horizontal
            // settings below have no effect in this mode.
            continue;
        }
        engine::Vector3 d = body.Position() - fromPosition;
        // Flattened before normalising, so a height difference does not weaken the horizontal
        // push: an offset of (3, 4, 0) becomes (3, 0, 0), then (1, 0, 0), and with
        // _forceInDirection 250 it gives 250 along x.
        if (_setForceYToZero) d.y = 0.0f;
        d = engine::Normalize(d);
        float sign = 1.0f;
        // Flips the sideways part in about half of the cases, so a range of 30 to 50 pushes by 30
        // to 50 to either side.
        if (_randomHorizontalSign && Rng().Value() >= 0.5f) sign = -1.0f;
        const float h = Rng().Range(_randomForceHorizontal.x, _randomForceHorizontal.y);
        // Forward, up and sideways are fixed world axes, whatever way the object or this effect is
        // turned; only d depends on the hit point.
        const engine::Vector3 force = d * _forceInDirection + engine::Vector3(0, 0, 1) * _forceForward +
                                      engine::Vector3(0, 1, 0) * _forceUp +
                                      engine::Vector3(1, 0, 0) * (sign * h);
        body.AddForce(force, engine::ForceMode::Impulse);
    }
}
