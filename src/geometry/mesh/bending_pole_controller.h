// A pole made of a chain of equal segments, bent uniformly (every joint turns by the same angle, so the pole
// follows a circular arc) until its tip lands at the distance of an end transform.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"

// On the segment template: scales the segment to its length.
class BendingPoleSegment : public engine::Component {
public:
    static void Describe(engine::Type<BendingPoleSegment>& type);

    // Refuses, with an error, a length of 0 or one that is not finite.
    void SetLength(float len);

    engine::Ref<engine::Transform> LengthTransform;
    engine::Ref<engine::Transform> EndTransform;
    engine::Ref<engine::Transform> JointTransform;
};

class BendingPoleController : public engine::Component {
public:
    static void Describe(engine::Type<BendingPoleController>& type);

    // Replaces the chain with SegmentCount new segments laid straight from the start towards the end.
    void Setup();
    // Each segment starts at the end of the previous one, turned by angle degrees more about x.
    void UpdateBendByAngle(float angle);
    // Bisects for the per-joint angle that puts the tip at |s - e| from s; 0 when the pole reaches.
    float GetAnglePerSegment(const engine::Vector3& s, const engine::Vector3& e);
    void SetupByStartEndTransform();
    // The point at fraction t of the length and the segment it lies on; zero and null for no chain.
    engine::Vector3 GetParametrizedPosition(float t, engine::Transform*& rotationTransform) const;

    engine::Ref<engine::Transform> SegmentRootTransform;
    engine::Ref<engine::Transform> StartTransform;
    engine::Ref<engine::Transform> EndTransform;
    engine::Ref<engine::GameObject> SegmentPrefab;
    int SegmentCount = 20;
    float SegmentLength = 5.0f;
    std::vector<engine::Ref<BendingPoleSegment>> SegmentInstanceList;
    engine::Ref<engine::Transform> EndSegmentTransform;
    engine::Ref<engine::Collider> EndCollider;
    bool DisableAllExceptLastCollider = false;
    bool DisableLastCollider = false;
    int IterationCount = 10;
    float OkError = 0.1f;
    float TotalLength = 0.0f;
    float CurrentlySetAngle = 0.0f;
    bool RefreshBendInUpdate = false;
    bool RefreshSetupByStartEndTransformInUpdate = false;
    float GizmoT = 0.0f;

private:
    void Tick() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    // Every listed segment exists and has its length transform.
    bool ChainUsable() const;
};
