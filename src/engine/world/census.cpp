/*
 * Counts what a world holds at one moment and compares two such counts. TakeCensus fills a Census
 * from the world's objects, routines, events and physics, and Growth, called on the earlier one,
 * lists what has risen since.
 */
#include "engine/world/census.h"

#include <fmt/format.h>

#include "engine/object/event.h"
#include "engine/object/routine_scheduler.h"
#include "engine/physics/physics_service.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

namespace engine {

size_t Census::Objects() const {
    size_t total = 0;
    for (const auto& [name, count] : objects) total += count;
    return total;
}

std::string Census::Growth(const Census& later) const {
    std::string grown;
    const auto compare = [&](const std::string& name, size_t before, size_t after) {
        if (after > before) grown += fmt::format("{}: {} -> {}\n", name, before, after);
    };
    for (const auto& [name, count] : later.objects) {
        // A type missing from the earlier census counts as 0, giving a line such as "Door: 0 ->
        // 3". Types found only in the earlier one cannot have grown and are passed over.
        const auto found = objects.find(name);
        compare(name, found == objects.end() ? 0 : found->second, count);
    }
    compare("routines", routines, later.routines);
    compare("listeners", listeners, later.listeners);
    compare("bodies", bodies, later.bodies);
    compare("colliders", colliders, later.colliders);
    return grown;
}

Census TakeCensus(World& world) {
    Census census;
    world.Objects().ForEach([&](const Object& object) { ++census.objects[object.GetType().Name()]; });
    census.routines = world.Routines().Count();
    census.listeners = *world.Objects().ListenerRecords();
    // Without a physics service both counts stay 0.
    if (auto* physics = world.Service<PhysicsService>()) {
        census.bodies = physics->Physics().BodyCount();
        census.colliders = physics->Physics().ColliderCount();
    }
    return census;
}

}  // namespace engine
