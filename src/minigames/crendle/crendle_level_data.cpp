/*
 * Computes where the glasses of a ring stand and how many a level asks for. Spawning and the
 * gizmos share GlassPosition, so the preview matches the level. The glass limit is checked when
 * content is loaded.
 */
#include "minigames/crendle/crendle_level_data.h"

#include <cmath>

#include "core/utilities/gizmo_utility_qel.h"
#include "engine/content/content.h"
#include "engine/math/scalar.h"

DESCRIBE_RECORD(GlassSpawnData) { FIELDS(Radius, Height, GlassCount, AngleOffset); }

DESCRIBE_RECORD(LevelDataSerializable_Crendle) { FIELDS(IdealBallCount, GlassSpawnDataList); }

DESCRIBE(LevelDataSO_Crendle, LevelDataBaseSO) { FIELDS(LevelDataSerializable); }

namespace {

// Exists for its initialiser, which registers the check during static initialisation; the value
// itself is not read.
[[maybe_unused]] const bool kChecked = [] {
    engine::RegisterContentCheck(
        "LevelDataSO_Crendle",
        [](engine::Object& object, const engine::ContentNode& node, engine::LoadContext& context) {
            const int total = static_cast<LevelDataSO_Crendle&>(object).LevelDataSerializable.GlassTotal();
            if (total <= LevelDataSerializable_Crendle::kMaxGlasses) return;
            const engine::ContentNode& data = engine::PlaceOf(node, "LevelDataSerializable");
            context.Error(engine::PlaceOf(data, "GlassSpawnDataList"),
                          fmt::format("the level has {} glasses; a level holds at most {}", total,
                                      LevelDataSerializable_Crendle::kMaxGlasses));
        });
    return true;
}();

}  // namespace

int LevelDataSerializable_Crendle::GlassTotal() const {
    long long total = 0;
    // Negative counts add nothing. The wide sum is capped at the end: two rings of 2,000,000,000
    // would wrap to a negative int and slip under the limit.
    for (const GlassSpawnData& ring : GlassSpawnDataList) total += std::max(ring.GlassCount, 0);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// Spreads GlassCount glasses evenly: with 8 glasses and an offset of 10, index 2 is at 100
// degrees. GlassCount must not be 0, which holds for callers looping below it.
float GlassSpawnData::GlassAngle(int index) const {
    return 360.0f / static_cast<float>(GlassCount) * static_cast<float>(index) + AngleOffset;
}

// Angle 0 lies along +x and 90 along +z, in world axes.
engine::Vector3 GlassSpawnData::GlassPosition(engine::Vector3 center, int index) const {
    const float radians = GlassAngle(index) * engine::kDeg2Rad;
    return center + engine::Vector3{0.0f, Height, 0.0f} +
           Radius * engine::Vector3{std::cos(radians), 0.0f, std::sin(radians)};
}

void GlassSpawnData::DrawGizmos(engine::Overlay& overlay, engine::Vector3 center) const {
    // Raised by half the height of 0.75, so that the base rests on the glass position.
    for (int i = 0; i < GlassCount; ++i)
        GizmoUtilityQel::DrawCylinderY(
            overlay, GlassPosition(center, i) + engine::Vector3{0.0f, 0.375f, 0.0f}, 0.25f, 0.75f, 16);
}
