// The world's 2D bodies, stepped with the fixed step.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/world_service.h"
#include "engine/ref/object.h"

class b2World;

namespace engine {

class Rigidbody2D;
class Collider2D;

class PhysicsWorld2D : public WorldService {
public:
    explicit PhysicsWorld2D(WorldBase& world);
    ~PhysicsWorld2D() override;

    // The current world's; null only while no world exists.
    static PhysicsWorld2D* Current();

    Vector2 Gravity() const;
    void SetGravity(const Vector2& gravity);
    // Advances the bodies by `step` seconds: the world calls it at each fixed step; tests may too. Then the
    // pairs of colliders that began, went on or ended touching are heard by the components of both sides'
    // objects (and of their bodies' objects), pair by pair in the order the colliders were made.
    void PhysicsStep(float step) override;

    b2World& Box2D() { return *_world; }
    void Add(Rigidbody2D& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody2D& body) { std::erase(_bodies, &body); }
    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(_colliders, &collider); }
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }

private:
    enum class Phase { Enter, Stay, Exit };
    struct PairKey {
        uint64_t low = 0, high = 0;  // the two colliders' ids, lower first
        // The check takes the comparison category's literal zero for a null pointer.
        friend auto operator<=>(const PairKey&, const PairKey&) = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Pair {
        ObjectId low, high;
        bool trigger = false;
        Vector2 lowNormal{0.0f};         // summed, from high towards low
        Vector2 relativeVelocity{0.0f};  // low's body minus high's
        std::vector<Vector2> points;
    };
    struct Event {
        Phase phase;
        bool trigger;
        ObjectId self, other;
        Vector2 normal, relativeVelocity;
        size_t firstPoint, pointCount;
    };

    std::map<PairKey, Pair> TouchingPairs() const;
    void Emit(const Pair& pair, Phase phase);
    void Deliver(const Event& event);

    WorldBase& _owner;
    std::map<PairKey, Pair> _pairs;
    std::vector<Event> _events;
    std::vector<Vector2> _eventPoints;
    std::unique_ptr<b2World> _world;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
};

}  // namespace engine
