/*
 * Picks random rotations and applies them to one transform or to a list of them. Execute does the
 * work and can also run from Enabled when the component's flag asks for it. The two limit-based
 * components share Draw, which picks the rotation, and all three use Place, which writes it in
 * local or world space. The random numbers come from the current world's generator, so each draw
 * advances a sequence shared with its other users.
 */
#include "effects/scene/random_rotation_setters.h"

#include <optional>

#include "engine/math/random.h"
#include "engine/world/world.h"

namespace {

engine::Quaternion Draw(bool uniform, const engine::Vector3& min, const engine::Vector3& max) {
    auto& random = engine::World::Current().GetRandom();
    // The limits play no part in a uniform draw.
    if (uniform) return random.RotationUniform();
    // Separate statements fix the order as x, y, z. Drawn inside the Euler call, the order would
    // be up to the compiler, and the same random sequence could give different rotations.
    const float x = random.Range(min.x, max.x);
    const float y = random.Range(min.y, max.y);
    const float z = random.Range(min.z, max.z);
    return engine::Euler(x, y, z);
}

void Place(engine::Transform& transform, const engine::Quaternion& rotation, bool local) {
    if (local) {
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetRotation(rotation);
    }
}

}  // namespace

DESCRIBE(SetRandomRotation, engine::Component) {
    FIELDS(SetOnEnable, RandomUniform, UseLocalRotation, RotationLimitMin, RotationLimitMax, Transform);
    OPERATIONS(Execute);
}

void SetRandomRotation::Enabled() {
    if (SetOnEnable) Execute();
}

void SetRandomRotation::Execute() {
    Place(*Transform, Draw(RandomUniform, RotationLimitMin, RotationLimitMax), UseLocalRotation);
}

void SetRandomRotation::AuthoringReset() {
    if (!Transform) Transform = &GetTransform();
}

DESCRIBE(SetRandomRotationMultipleTransforms, engine::Component) {
    FIELDS(SetOnEnable, RandomUniform, UseLocalRotation, UseSameRotationForAllTransforms, RotationLimitMin,
           RotationLimitMax, TransformList);
    OPERATIONS(Execute);
}

void SetRandomRotationMultipleTransforms::Enabled() {
    if (SetOnEnable) Execute();
}

void SetRandomRotationMultipleTransforms::Execute() {
    // One draw for all, or one per transform: never a draw that no transform gets.
    std::optional<engine::Quaternion> shared;
    if (UseSameRotationForAllTransforms) shared = Draw(RandomUniform, RotationLimitMin, RotationLimitMax);
    for (const engine::Ref<engine::Transform>& transform : TransformList) {
        // The conditional evaluates Draw only when there is no shared rotation, so sharing costs a
        // single draw however long the list is.
        Place(*transform, shared ? *shared : Draw(RandomUniform, RotationLimitMin, RotationLimitMax),
              UseLocalRotation);
    }
}

DESCRIBE(SetRandomRotationFromEulerListEffect, engine::Component) {
    FIELDS(Transform, IsLocal, ExecuteOnEnable, RotationList);
    OPERATIONS(Execute);
}

void SetRandomRotationFromEulerListEffect::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void SetRandomRotationFromEulerListEffect::Execute() {
    if (RotationList.empty()) return;
    // The index is used unadjusted, so this relies on Range leaving out its upper bound: three
    // entries ask for Range(0, 3) and need 0, 1 or 2.
    const int index = engine::World::Current().GetRandom().Range(0, static_cast<int>(RotationList.size()));
    Place(*Transform, engine::Euler(RotationList[static_cast<size_t>(index)]), IsLocal);
}
