// RectangleSpreadingController: grows a rectangle on the ground toward the positions it is given, inside
// fixed limits, moving and scaling a slab and laying border pieces along its sides.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

// One border piece along a side of the reached rectangle.
class RectangleSpreadingTopChunk : public engine::Component {
public:
    static void Describe(engine::Type<RectangleSpreadingTopChunk>& type);

    // Lays the piece along the side of a rectangle of that centre and size (x and z).
    void Apply(const engine::Vector3& center, const engine::Vector3& scale);

    bool IsSideAlongZAxis = true;
    engine::Ref<engine::Transform> MainTransform;
    engine::Ref<engine::Transform> OuterTransform;
    engine::Ref<engine::Transform> CenterTransform;
    engine::Ref<engine::Transform> InnerTransform;
    engine::Ref<engine::Transform> CornerTransform;
};

class RectangleSpreadingController : public engine::Component {
public:
    static void Describe(engine::Type<RectangleSpreadingController>& type);

    // Reaches the area ReachOffset around a world position.
    void UpdateSpreading(const engine::Vector3& position);
    // Pushes the side facing a screen-space drag outward.
    void UpdateSpreadingDirection(const engine::Vector3& screenSpaceDeltaRaw, float speed);
    // Extends the rectangle to cover the reach (never shrinking, clamped to the limits) and lays it out.
    void UpdateSpreadingReached(const engine::Vector3& minCurrentReach,
                                const engine::Vector3& maxCurrentReach);

    engine::Ref<engine::Transform> CenterTransformToScalePosition;
    engine::Ref<engine::Transform> SideRootScaleYTransform;  // its y scale shows the material left
    std::vector<engine::Ref<RectangleSpreadingTopChunk>> TopChunkList;
    engine::Vector2 SizeLimits{2.0f, 2.0f};  // half extents along world x and world z
    engine::Vector3 ReachOffset{0.5f, 0.0f, 0.5f};
    float MinScale = 0.001f;
    engine::Vector3 CenterPosition{0.0f};
    float FinalSurface = 0.0f;
    engine::Vector2 SizeLimitsRuntimeX{0.0f};  // (lower, upper)
    engine::Vector2 SizeLimitsRuntimeZ{0.0f};
    SafeEvent<> OnLimitsReached;
    engine::Vector3 MinReachedSizeLeftBottom{0.0f};
    engine::Vector3 MaxReachedSizeRightTop{0.0f};

private:
    void Created() override;
};
