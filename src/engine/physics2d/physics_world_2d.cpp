/*
 * Steps a world's Box2D simulation and tells components which collider pairs began, kept or
 * stopped touching. PhysicsStep lets colliders and bodies prepare, advances Box2D, lets the bodies
 * take over the result, then gathers the touching pairs and compares them with _pairs, kept from
 * the previous step. Emit turns each difference into two mirrored events, and Deliver calls the
 * listeners once the events are built and _pairs is replaced. Pairs and events carry object ids,
 * which are looked up again before use, because a callback may destroy what they name.
 */
#include "engine/physics2d/physics_world_2d.h"

#include <box2d/box2d.h>

#include "engine/object/game_object.h"
#include "engine/object/world_base.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

REGISTER_WORLD_SERVICE(PhysicsWorld2D);

namespace {

// Index in the high half, generation in the low, so keys sort by slot first: index 3, generation 2
// gives 12884901890. Without the cast the 32-bit shift would be undefined.
uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

Collider2D* ColliderOf(b2Fixture& fixture) {
    // The physics library keeps user data as an integer; it holds the pointer stored when it was made.
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(WorldBase& world)
    : _owner(world), _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Current() {
    WorldBase* world = WorldBase::CurrentOrNull();
    return world ? world->Service<PhysicsWorld2D>() : nullptr;
}

Vector2 PhysicsWorld2D::Gravity() const {
    const b2Vec2 g = _world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(const Vector2& gravity) { _world->SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld2D::PhysicsStep(float step) {
    // Remaining pairs keep the step going even with no body or collider left, so their exits can
    // still be worked out.
    if (_bodies.empty() && _colliders.empty() && _pairs.empty()) return;
    // The loops that call out walk a copy, since Add and Remove during a call would invalidate
    // iterators into the live list.
    for (Collider2D* collider : std::vector(_colliders)) collider->BeforeStep();
    for (Rigidbody2D* body : std::vector(_bodies)) body->BeforeStep(step);
    // Taken after BeforeStep, so a pending MovePosition counts, and before Step, since solving
    // contacts changes the velocities listeners are to be told.
    std::map<const b2Body*, b2Vec2> velocities;
    for (Rigidbody2D* body : _bodies) {
        if (body->Body()) velocities[body->Body()] = body->Body()->GetLinearVelocity();
    }
    _world->Step(step, 8, 3);
    for (Rigidbody2D* body : std::vector(_bodies)) body->AfterStep();

    std::map<PairKey, Pair> now = TouchingPairs();
    for (auto& [key, pair] : now) {
        (void)key;
        const Collider2D* low = dynamic_cast<const Collider2D*>(_owner.Objects().Find(pair.low));
        const Collider2D* high = dynamic_cast<const Collider2D*>(_owner.Objects().Find(pair.high));
        auto velocity = [&](const Collider2D* collider) {
            const auto found = velocities.find(collider ? collider->AttachedBody() : nullptr);
            return found == velocities.end() ? Vector2(0.0f) : Vector2(found->second.x, found->second.y);
        };
        pair.relativeVelocity = velocity(low) - velocity(high);
    }
    _events.clear();
    _eventPoints.clear();
    auto before = _pairs.begin();
    auto after = now.begin();
    // Both maps are sorted by key, so one pass finds the changes: old {1-2, 1-5} against new {1-5,
    // 3-4} gives exit 1-2, stay 1-5, enter 3-4.
    while (before != _pairs.end() || after != now.end()) {
        if (after == now.end() || (before != _pairs.end() && before->first < after->first)) {
            Emit(before->second, Phase::Exit);
            ++before;
        } else if (before == _pairs.end() || after->first < before->first) {
            Emit(after->second, Phase::Enter);
            ++after;
        } else {
            // A pair that turned from contact into trigger or back ends and begins again.
            if (before->second.trigger != after->second.trigger) {
                Emit(before->second, Phase::Exit);
                Emit(after->second, Phase::Enter);
            } else {
                Emit(after->second, Phase::Stay);
            }
            ++before;
            ++after;
        }
    }
    _pairs = std::move(now);
    // Callbacks may destroy colliders and bodies: the events are copies, and each side is found again.
    for (const Event& event : std::vector(_events)) Deliver(event);
}

// Folds Box2D's contacts, which exist per pair of fixtures, into one Pair per two colliders. A
// single sensor contact makes the whole pair a trigger.
std::map<PhysicsWorld2D::PairKey, PhysicsWorld2D::Pair> PhysicsWorld2D::TouchingPairs() const {
    std::map<PairKey, Pair> now;
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = ColliderOf(*contact->GetFixtureA());
        Collider2D* b = ColliderOf(*contact->GetFixtureB());
        if (!a || !b || a == b) continue;
        const bool aIsLow = Key(a->Id()) < Key(b->Id());
        Collider2D* low = aIsLow ? a : b;
        Collider2D* high = aIsLow ? b : a;
        Pair& pair = now[{Key(low->Id()), Key(high->Id())}];
        pair.low = low->Id();
        pair.high = high->Id();
        pair.trigger =
            pair.trigger || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // Box2D computes no manifold for sensors, so there is no normal or point to add.
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        // Box2D's normal points from A to B.
        const Vector2 normal(manifold.normal.x, manifold.normal.y);
        // Flipped when A is low, so the sum points at low, and weighted by points: (0, 1) with two
        // points and (1, 0) with one sum to (1, 2), which Emit scales to about (0.45, 0.89).
        pair.lowNormal += aIsLow ? -normal * static_cast<float>(count) : normal * static_cast<float>(count);
        for (int i = 0; i < count; ++i) pair.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
    }
    return now;
}

// Appends the pair's points to _eventPoints once and has both events share the range. The range is
// an offset and a count, not a pointer, as later appends may move the buffer: after a first pair
// with two points, the next starts at 2.
void PhysicsWorld2D::Emit(const Pair& pair, Phase phase) {
    const bool alive = _owner.Objects().Find(pair.low) && _owner.Objects().Find(pair.high);
    if (!alive) return;
    const size_t first = _eventPoints.size();
    const bool touching = phase != Phase::Exit && !pair.trigger;
    if (touching) _eventPoints.insert(_eventPoints.end(), pair.points.begin(), pair.points.end());
    const size_t count = _eventPoints.size() - first;
    const float length = glm::length(pair.lowNormal);
    // Normals that cancel out sum to zero length; dividing by it would yield NaN.
    const Vector2 normal = touching && length > 0.0f ? pair.lowNormal / length : Vector2(0.0f);
    const Vector2 velocity = touching ? pair.relativeVelocity : Vector2(0.0f);
    _events.push_back({phase, pair.trigger, pair.low, pair.high, normal, velocity, first, count});
    _events.push_back({phase, pair.trigger, pair.high, pair.low, -normal, -velocity, first, count});
}

void PhysicsWorld2D::Deliver(const Event& event) {
    auto find = [this](ObjectId id) {
        auto* collider = dynamic_cast<Collider2D*>(_owner.Objects().Find(id));
        return collider && !collider->IsDestroying() ? collider : nullptr;
    };
    Collider2D* self = find(event.self);
    Collider2D* other = find(event.other);
    if (!self || !other) return;
    const Contact2D contact{
        self,
        other,
        other->AttachedRigidbody(),
        event.normal,
        event.relativeVelocity,
        std::span<const Vector2>(_eventPoints.data() + event.firstPoint, event.pointCount)};
    auto hear = [&](GameObject& object) {
        for (Component* component :
             std::vector<Component*>(object.Components().begin(), object.Components().end())) {
            // A hearer may have destroyed either side: the rest then hear nothing of the pair.
            if (!find(event.self) || !find(event.other)) return;
            auto* listener = dynamic_cast<ContactListener2D*>(component);
            if (!listener || component->IsDestroying() || !component->IsActiveAndEnabled()) continue;
            _owner.Guard(component, [&] {
                switch (event.phase) {
                    case Phase::Enter:
                        event.trigger ? listener->TriggerEntered2D(*other)
                                      : listener->ContactEntered2D(contact);
                        break;
                    case Phase::Stay:
                        event.trigger ? listener->TriggerStayed2D(*other)
                                      : listener->ContactStayed2D(contact);
                        break;
                    case Phase::Exit:
                        event.trigger ? listener->TriggerExited2D(*other)
                                      : listener->ContactExited2D(contact);
                        break;
                }
            });
        }
    };
    // Remembered before the first round of callbacks, which may detach the collider or disable its
    // body; the body's object is then left out.
    Rigidbody2D* body = self->AttachedRigidbody();
    hear(self->GetGameObject());
    // The body's object hears what its child colliders meet.
    if (!find(event.self) || body != self->AttachedRigidbody()) return;
    // A body on the collider's own object has already heard the pair in the first round.
    if (body && &body->GetGameObject() != &self->GetGameObject()) {
        hear(body->GetGameObject());
    }
}

}  // namespace engine
