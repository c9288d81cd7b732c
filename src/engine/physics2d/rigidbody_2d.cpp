/*
 * Keeps a Box2D body and its object's transform in agreement. The body is made in Enabled and
 * destroyed in Disabled; setters act on it directly, while the plain fields hold the settings for
 * the next time it is made. Around each step PhysicsWorld2D calls BeforeStep, which takes in
 * outside changes to the transform and turns pending moves into velocities, and AfterStep, which
 * finishes the moves and writes the result to the object. _placedChange links the two: a differing
 * change count means something else moved the object.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"

namespace engine {

ENUM_NAMES(BodyType2D, Dynamic, Kinematic, Static);

DESCRIBE(Rigidbody2D, Component) {
    FIELDS(_bodyType, _gravityScale, _linearDrag, _angularDrag, _fixedRotation);
    PRIORITY(-50);
}

namespace {

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// The colliders whose nearest body is this one.
std::vector<Collider2D*> OwnColliders(Rigidbody2D& body) {
    std::vector<Collider2D*> own;
    for (Collider2D* collider : body.GetGameObject().GetComponentsInChildren<Collider2D>()) {
        // The search also reaches colliders under a nested body, which belong to that one.
        if (collider->GetGameObject().GetComponentInParent<Rigidbody2D>() == &body) own.push_back(collider);
    }
    return own;
}

}  // namespace

void Rigidbody2D::Enabled() {
    PhysicsWorld2D* world = PhysicsWorld2D::Current();
    if (!world) return;
    const Vector3 at = GetTransform().Position();
    _rotation = GetTransform().EulerAngles().z;
    _radians = _rotation * kDeg2Rad;
    b2BodyDef def;
    def.type = ToBox2D(_bodyType);
    def.position.Set(at.x, at.y);
    def.angle = _radians;
    def.gravityScale = _gravityScale;
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    def.fixedRotation = _fixedRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = world->Box2D().CreateBody(&def);
    _placedChange = GetTransform().ChangeCount();
    world->Add(*this);
    for (Collider2D* collider : OwnColliders(*this)) collider->Rebuild();
}

void Rigidbody2D::Disabled() {
    PhysicsWorld2D* world = PhysicsWorld2D::Current();
    if (!world || !_body) return;
    std::vector<Collider2D*> attached;
    // Searches skip objects being destroyed, so the world's list is asked instead.
    for (Collider2D* collider : world->Colliders()) {
        if (collider->AttachedBody() == _body) {
            // Cleared while the body still exists, as DestroyBody frees the fixtures with it.
            collider->Clear();
            attached.push_back(collider);
        }
    }
    world->Remove(*this);
    world->Box2D().DestroyBody(_body);
    _body = nullptr;
    // Rebuilt only after _body is null, so none can pick up the destroyed body through Body().
    for (Collider2D* collider : attached) {
        if (collider->IsActiveAndEnabled()) collider->Rebuild();
    }
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    _bodyType = type;
    if (_body) _body->SetType(ToBox2D(type));
}

Vector2 Rigidbody2D::Position() const {
    if (!_body) return Vector2(GetTransform().Position());
    const b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(const Vector2& position) {
    if (!Finite(position)) {
        Log::Error("a 2D body was given a non-finite position; it stays where it is", this);
        return;
    }
    // Woken, or a resting body would hang where it was put and keep its old contacts.
    if (_body) {
        _body->SetTransform(b2Vec2(position.x, position.y), _body->GetAngle());
        _body->SetAwake(true);
    }
    const float z = GetTransform().Position().z;
    GetTransform().SetPosition(Vector3(position, z));
    _placedChange = GetTransform().ChangeCount();
    // A move still pending would drag the body away from its new place in the next step.
    _moving = false;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("a 2D body was given a non-finite rotation; it keeps its turn", this);
        return;
    }
    // The degrees are kept as given, since converting back from radians could return something
    // slightly off. They hold until AfterStep sees the body's angle differ from _radians.
    _rotation = degrees;
    _radians = degrees * kDeg2Rad;
    if (_body) {
        _body->SetTransform(_body->GetPosition(), _radians);
        _body->SetAwake(true);
    }
    GetTransform().SetRotation(Euler(0.0f, 0.0f, degrees));
    _placedChange = GetTransform().ChangeCount();
    _turning = false;
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    if (!Finite(position)) {
        Log::Error("a 2D body was asked to move to a non-finite position", this);
        return;
    }
    _moving = true;
    _moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("a 2D body was asked to turn to a non-finite rotation", this);
        return;
    }
    _turning = true;
    _turnTarget = degrees;
}

Vector2 Rigidbody2D::Velocity() const {
    if (!_body) return Vector2(0.0f);
    const b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    // Without a body, or with a non-finite value, the call does nothing and logs nothing.
    if (_body && Finite(velocity)) _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (_body && std::isfinite(degreesPerSecond)) _body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const { return _body ? _body->GetMass() : 0.0f; }

// An impulse changes velocity at once: 10 on a mass of 2 adds 5 per second. A force acts over the
// next step: 10 for 0.02 seconds adds 0.1. Both wake the body, and neither is kept when there is
// none.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!_body || !Finite(force)) return;
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    } else {
        _body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

void Rigidbody2D::PushPlacement() {
    const Vector3 at = GetTransform().Position();
    _rotation = GetTransform().EulerAngles().z;
    _radians = _rotation * kDeg2Rad;
    _body->SetTransform(b2Vec2(at.x, at.y), _radians);
    _body->SetAwake(true);
    _placedChange = GetTransform().ChangeCount();
}

void Rigidbody2D::BeforeStep(float step) {
    if (!_body) return;
    // Goes first, so that a pending move is measured from where the object now stands.
    if (GetTransform().ChangeCount() != _placedChange) PushPlacement();
    if (_moving) {
        _velocityBeforeMove = Velocity();
        const b2Vec2 p = _body->GetPosition();
        // The velocity that covers the whole distance in one step: from x 1 to 1.5 in 0.02 seconds
        // is 25 per second. The step must be above zero.
        _body->SetLinearVelocity(b2Vec2((_moveTarget.x - p.x) / step, (_moveTarget.y - p.y) / step));
        _body->SetAwake(true);
    }
    if (_turning) {
        _spinBeforeMove = _body->GetAngularVelocity();
        _body->SetAngularVelocity((_turnTarget * kDeg2Rad - _body->GetAngle()) / step);
        _body->SetAwake(true);
    }
}

void Rigidbody2D::AfterStep() {
    if (!_body) return;
    if (_moving) {
        // Contacts, gravity or damping may have left the body off the target, so it is placed
        // there exactly and gets back its earlier velocity instead of the one made up for the
        // move.
        _body->SetTransform(b2Vec2(_moveTarget.x, _moveTarget.y), _body->GetAngle());
        _body->SetLinearVelocity(b2Vec2(_velocityBeforeMove.x, _velocityBeforeMove.y));
        _moving = false;
    }
    if (_turning) {
        _body->SetTransform(_body->GetPosition(), _turnTarget * kDeg2Rad);
        _body->SetAngularVelocity(_spinBeforeMove);
        _rotation = _turnTarget;
        // Read back from the body, so the comparison below finds no difference and _rotation keeps
        // the exact target.
        _radians = _body->GetAngle();
        _turning = false;
    }
    if (_body->GetAngle() != _radians) {
        _radians = _body->GetAngle();
        _rotation = _radians * kRad2Deg;
    }
    const b2Vec2 p = _body->GetPosition();
    Transform& transform = GetTransform();
    const Vector3 placed(p.x, p.y, transform.Position().z);
    if (placed != transform.Position()) transform.SetPosition(placed);
    // A small tolerance, since angles read back from a rotation carry rounding errors.
    if (std::abs(DeltaAngle(transform.EulerAngles().z, _rotation)) > 1e-4f) {
        transform.SetRotation(Euler(0.0f, 0.0f, _rotation));
    }
    // Must come last: otherwise BeforeStep would take the writes above for an outside move and
    // push them back, waking the body.
    _placedChange = transform.ChangeCount();
}

}  // namespace engine
