// Authoring tools that line children up and snap positions to a grid.
#pragma once

#include <vector>

#include "engine/object/component.h"

// Lines the reference's children up from the first one, a step of Offset apart.
class PositionChildrenHelper : public engine::Component {
public:
    static void Describe(engine::Type<PositionChildrenHelper>& type);

    void Align();

    engine::Ref<engine::Transform> ReferenceTransform;
    engine::Vector3 Offset{0.0f, 0.0f, 45.0f};

private:
    void AuthoringReset() override;
};

// Snaps the chosen world coordinates of each listed transform to multiples of RoundingAmount, halves to even.
class PositionRoundingSnapHelper : public engine::Component {
public:
    static void Describe(engine::Type<PositionRoundingSnapHelper>& type);

    // Leaves every position as it is when RoundingAmount is 0, which has no grid.
    void ApplyRounding();

    float RoundingAmount = 1.0f;
    bool RoundXPosition = true;
    bool RoundYPosition = true;
    bool RoundZPosition = true;
    std::vector<engine::Ref<engine::Transform>> TransformList;
};
