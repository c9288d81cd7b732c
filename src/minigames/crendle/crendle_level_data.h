// Crendle's level data: rings of glasses around the turntable and the par number of balls.
#pragma once

#include <vector>

#include "core/levels/level_data.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
class Overlay;
}

// One ring of glasses.
struct GlassSpawnData {
    static void Describe(engine::Type<GlassSpawnData>& type);

    // World position of glass `index` around `center`, and its turn about the vertical axis in degrees.
    engine::Vector3 GlassPosition(engine::Vector3 center, int index) const;
    float GlassAngle(int index) const;
    // Each glass as an upright cylinder 0.25 in radius and 0.75 high, standing on its position.
    void DrawGizmos(engine::Overlay& overlay, engine::Vector3 center) const;

    float Radius = 0.0f;
    float Height = 0.0f;       // above the ring centre
    int GlassCount = 0;        // 0 or less gives none
    float AngleOffset = 0.0f;  // degrees, of the first glass
};

class LevelDataSerializable_Crendle : public LevelDataBaseSerializable {
public:
    static void Describe(engine::Type<LevelDataSerializable_Crendle>& type);

    // Every glass touches its neighbours, so a frame's contacts grow with the square of the count: past
    // this many a phone no longer keeps its frame time.
    static constexpr int kMaxGlasses = 200;
    int GlassTotal() const;

    int IdealBallCount = 1;  // par, for the win bonus
    std::vector<GlassSpawnData> GlassSpawnDataList;
};

class LevelDataSO_Crendle : public LevelDataBaseSO {
public:
    static void Describe(engine::Type<LevelDataSO_Crendle>& type);

    LevelDataBaseSerializable* GetSerializableLevelData() override { return &LevelDataSerializable; }

    LevelDataSerializable_Crendle LevelDataSerializable;
};
