/*
 * Places random prefabs along an axis, keeping the line of instances filled ahead of a moving
 * target. Setup lays an initial stretch, CustomUpdate extends it as the target advances, and both
 * loop on Spawn until LastAxisPosition, the distance filled so far, is large enough. Spawn moves
 * that distance forward on each success, which is what ends the loops. Unsetup removes what was
 * spawned.
 */
#include "toolkit/spawning/position_based_spawner_behaviour.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(PositionBasedSpawnerBehaviour, GameplayBehaviourBaseUpdateable) {
    FIELDS(TargetPositionAxisMultiplier, HorizontalVector, VerticalVector, Offset, InitialSpawnDistance,
           ForwardSpawnDistance, AxisOffsetRange, HorizontalRange, VerticalRange, ScaleRangeMin,
           ScaleRangeMax, RotationRangeMin, RotationRangeMax, PrefabList, TargetTransform, LastAxisPosition,
           InstanceList);
    OPERATIONS(Spawn);
}

namespace {

float RandomIn(float min, float max) { return engine::World::Current().GetRandom().Range(min, max); }

Vector3 RandomIn(const Vector3& min, const Vector3& max) {
    // Separate statements fix the draw order as x, y, z, so the same random sequence gives the
    // same vector.
    const float x = RandomIn(min.x, max.x);
    const float y = RandomIn(min.y, max.y);
    return {x, y, RandomIn(min.z, max.z)};
}

}  // namespace

void PositionBasedSpawnerBehaviour::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    LastAxisPosition = 0.0f;
    if (InitialSpawnDistance > 0.0f)
        while (LastAxisPosition < InitialSpawnDistance && Spawn()) {
        }
}

void PositionBasedSpawnerBehaviour::CustomUpdate() {
    if (!TargetTransform) return;
    // The target's progress is a length and so never negative: with axis (0, 0, 1), z = -5 counts
    // as 5.
    const float m = glm::length(TargetTransform->Position() * TargetPositionAxisMultiplier);
    // With m = 30, ForwardSpawnDistance = 20 and the line filled to 45, instances are added until
    // it reaches at least 50.
    while (m + ForwardSpawnDistance > LastAxisPosition && Spawn()) {
    }
}

bool PositionBasedSpawnerBehaviour::Spawn() {
    // An empty list has nothing to place; the fill loops end here.
    if (PrefabList.empty()) return false;
    Vector3 p = Offset + TargetPositionAxisMultiplier * LastAxisPosition;
    // Both ends of the range must be above zero for the gap to be positive and the line to grow; a
    // range of (0, 0) becomes (1, 1) and is stored that way.
    if (AxisOffsetRange.x <= 0.0f) AxisOffsetRange.x = 1.0f;
    if (AxisOffsetRange.y <= 0.0f) AxisOffsetRange.y = 1.0f;
    const float gap = RandomIn(AxisOffsetRange.x, AxisOffsetRange.y);
    // With a unit axis, a line filled to 10 and a gap of 3 put the instance at 13 along the axis,
    // before any sideways offset.
    p += TargetPositionAxisMultiplier * gap;
    p += HorizontalVector * RandomIn(HorizontalRange.x, HorizontalRange.y);
    p += VerticalVector * RandomIn(VerticalRange.x, VerticalRange.y);
    const engine::Quaternion rotation = engine::Euler(RandomIn(RotationRangeMin, RotationRangeMax));
    engine::World& world = engine::World::Current();
    const auto& original =
        PrefabList[static_cast<size_t>(world.GetRandom().Range(0, static_cast<int>(PrefabList.size())))];
    engine::GameObject& instance = world.Instantiate(*original, p, rotation, &GetTransform());
    instance.GetTransform().SetLocalScale(RandomIn(ScaleRangeMin, ScaleRangeMax));
    InstanceList.emplace_back(&instance);
    // A short, diagonal or zero axis would advance the line by less than the gap, or not at all, and the
    // fill loops would never end.
    LastAxisPosition =
        std::max(glm::length((p - Offset) * TargetPositionAxisMultiplier), LastAxisPosition + gap);
    return true;
}

void PositionBasedSpawnerBehaviour::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    engine::World& world = engine::World::Current();
    for (const auto& instance : InstanceList) {
        // An instance may have been destroyed elsewhere in the meantime; its empty reference is
        // skipped.
        if (!instance) continue;
        if (world.IsPlaying()) {
            world.Destroy(instance.Get());
        } else {
            world.DestroyImmediate(instance.Get());
        }
    }
    InstanceList.clear();
}
