/*
 * Picks the transform on which a stolen piece lands, either by a random index or by a scan for the
 * smallest distance.
 */
#include "minigames/zorbel/izorbel_magnet_controller.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/world/world.h"

engine::Transform* ChooseMagnetAttachTransform(const std::vector<engine::Ref<engine::Transform>>& list,
                                               bool nearest, engine::Vector3 position,
                                               const engine::Component& magnet) {
    if (list.empty()) {
        engine::Log::Error("The magnet has no landing transform for a stolen piece", &magnet);
        return nullptr;
    }
    if (!nearest)
        return list[static_cast<size_t>(
                        engine::World::Current().GetRandom().Range(0, static_cast<int>(list.size())))]
            .Get();
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& candidate : list) {
        // Dead references are skipped, so a list made up of nothing else ends in null without the
        // error above.
        if (!candidate) continue;
        const engine::Vector3 offset = candidate->Position() - position;
        // The squared distance sorts candidates just as the true one does and spares the square
        // root.
        const float distance = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        // The first live candidate is taken whatever its distance; after that the strict
        // comparison keeps the earlier of two equals.
        if (!best || distance < bestDistance) {
            best = candidate.Get();
            bestDistance = distance;
        }
    }
    return best;
}
