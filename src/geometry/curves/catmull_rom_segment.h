// A Catmull-Rom path through any number of transforms, with normals slerped from their rotations.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class CatmullRomSegment : public engine::Component {
public:
    static constexpr int MinSampleCount = 3;
    static constexpr int MinSegmentPointCount = 2;

    static void Describe(engine::Type<CatmullRomSegment>& type);

    // t runs over the whole path from 0 to 1 (below 0 reads as 0). No transforms give the zero vector.
    engine::Vector3 GetPosition(float t) const;
    engine::Vector3 GetPositionForwardNormal(float t, engine::Vector3& forward,
                                             engine::Vector3& normal) const;
    engine::Vector3 GetPositionCatmullRomCubic(float t, const engine::Vector3& a, const engine::Vector3& b,
                                               const engine::Vector3& c, const engine::Vector3& d) const;
    engine::Vector3 GetPositionForwardNormalCatmullRomCubic(
        float t, const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
        const engine::Vector3& d, const engine::Quaternion& bUp, const engine::Quaternion& cUp,
        engine::Vector3& forward, engine::Vector3& normal, float offset) const;

    std::vector<engine::Ref<engine::Transform>> SegmentPoints;
    bool DrawGizmos = true;
    bool DrawGizmosAlways = true;  // also when the object is not selected
    float GizmoT = 0.0f;
    int GizmoSampleCount = 100;  // at least MinSampleCount
    float GizmoVectorLength = 0.1f;
    engine::Color GizmoPathColor = engine::kWhite;
    engine::Color GizmoNormalColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color GizmoForwardColor{0.0f, 0.0f, 1.0f, 1.0f};

private:
    void DrawOverlay(engine::Overlay& overlay) override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void DrawPath(engine::Overlay& overlay);
};
