// Carries a movable target along a road path with lateral and vertical offsets, advancing by t, by the
// road's segment lengths or by a presampled distance table.
#pragma once

#include <vector>

#include "engine/reflect/type.h"
#include "geometry/movement/abstract_movement_controllable.h"
#include "geometry/track/bezier_segment_3d_mesh_generator.h"

class CurveAlignedMovementController : public engine::Component {
public:
    enum class UpdateModeType { TSpeed = 0, TDistance = 1, PresampledDistance = 2 };
    FRIEND_ENUM_NAMES(UpdateModeType, TSpeed, TDistance, PresampledDistance)

    static void Describe(engine::Type<CurveAlignedMovementController>& type);

    // Measures the road and starts from its beginning.
    void Setup();
    void MoveDeltaXLocal(float xDelta);
    void SetTSpeedFactor(float t) { TSpeedFactor = t; }
    void UpdatePosition();
    void PresampleDistances();
    // 0 below 0, 1 past the table's last distance.
    float GetTForDistance(float distance) const;

    engine::Ref<BezierSegment3DMeshGenerator> MeshGenerator;
    engine::Ref<AbstractMovementControllable> Controllable;
    float XDeltaFactor = 2.0f;
    engine::Vector2 XLimits{-2.5f, 2.5f};
    float UnitSpeed = 10.0f;  // units per second
    bool CanUpdate = false;
    UpdateModeType UpdateMode = UpdateModeType::PresampledDistance;
    float TSpeed = 0.1f;  // t per second in mode TSpeed
    float TSpeedFactor = 1.0f;
    float XCurrent = 0.0f;
    float TCurrent = 0.0f;
    float YCurrent = 0.0f;  // along the road's normal
    float DistanceCurrent = 0.0f;
    int SampleCount = 100;
    std::vector<engine::Vector2> _tLengthList;

private:
    void Tick() override;
    // Moves TCurrent a distance along the road, segment by segment by their measured lengths.
    void AdvanceByDistance(float distance);
};
