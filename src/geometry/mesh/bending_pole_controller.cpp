/*
 * Setup builds the chain from the template and fills SegmentInstanceList, EndSegmentTransform and
 * EndCollider, which the other methods rely on. UpdateBendByAngle poses that chain.
 * GetAnglePerSegment calls it repeatedly and measures where the tip lands, so searching for an
 * angle moves the real segments. SetupByStartEndTransform runs the search, turns the root so that
 * the chord points at the end transform, and poses the chain a last time. Tick can repeat either
 * step, and the overlay marks one point along the result.
 */
#include "geometry/mesh/bending_pole_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(BendingPoleSegment, engine::Component) {
    FIELDS(LengthTransform, EndTransform, JointTransform);
    OPERATIONS(SetLength);
}

DESCRIBE(BendingPoleController, engine::Component) {
    FIELDS(SegmentRootTransform, StartTransform, EndTransform, SegmentPrefab, SegmentCount, SegmentLength,
           SegmentInstanceList, EndSegmentTransform, EndCollider, DisableAllExceptLastCollider,
           DisableLastCollider, IterationCount, OkError, TotalLength, CurrentlySetAngle, RefreshBendInUpdate,
           RefreshSetupByStartEndTransformInUpdate, GizmoT);
    OPERATIONS(UpdateBendByAngle, SetupByStartEndTransform);
    AUTHOR(Setup);
}

void BendingPoleSegment::SetLength(float len) {
    // A length of 0 would flatten the segment and then divide by zero in the joint scale below.
    if (len == 0.0f || !std::isfinite(len)) {
        engine::Log::Error("A pole segment needs a finite length other than 0", this);
        return;
    }
    if (LengthTransform) LengthTransform->SetLocalScale({1.0f, 1.0f, len});
    if (JointTransform) {
        Vector3 scale = JointTransform->LocalScale();
        // Dividing by the length offsets the stretch for a joint that sits under LengthTransform:
        // with len 5, a joint z scale of 1 becomes 0.2, and 5 * 0.2 is 1 again.
        scale.z /= len;
        JointTransform->SetLocalScale(scale);
    }
}

bool BendingPoleController::ChainUsable() const {
    // The test for an empty list is needed because all_of is true for no elements, and callers go
    // on to read element 0 or size() - 1.
    return !SegmentInstanceList.empty() && std::all_of(SegmentInstanceList.begin(), SegmentInstanceList.end(),
                                                       [](const auto& s) { return s && s->LengthTransform; });
}

void BendingPoleController::Setup() {
    if (!StartTransform || !EndTransform || !SegmentPrefab) {
        engine::Log::Error("BendingPoleController needs StartTransform, EndTransform and SegmentPrefab",
                           this);
        return;
    }
    // The checks come before the old chain is destroyed, so a refused call leaves the existing
    // segments as they were.
    if (SegmentCount < 1 || SegmentCount > 100'000) {
        engine::Log::Error("SegmentCount must be between 1 and 100000", this);
        return;
    }
    engine::World& world = engine::World::Current();
    for (const auto& segment : SegmentInstanceList) {
        if (!segment) continue;
        if (world.IsPlaying()) {
            world.Destroy(&segment->GetGameObject());
        } else {
            world.DestroyImmediate(&segment->GetGameObject());
        }
    }
    SegmentInstanceList.clear();
    const Vector3 start = StartTransform->Position();
    const Vector3 d = engine::Normalize(EndTransform->Position() - start);
    const engine::Quaternion rotation = engine::LookRotation(d, engine::kUp);
    for (int i = 0; i < SegmentCount; ++i) {
        // Segment i starts i lengths along the line: with 20 segments of length 5 the last one
        // starts at 95 and ends at 100, the value TotalLength gets.
        engine::GameObject& made =
            world.Instantiate(*SegmentPrefab, start + d * (SegmentLength * static_cast<float>(i)), rotation,
                              SegmentRootTransform.Get());
        BendingPoleSegment* segment = made.GetComponent<BendingPoleSegment>();
        // A null entry is kept when the template lacks the component. ChainUsable then fails, so
        // the bend and the position lookup do nothing with a partial chain.
        SegmentInstanceList.push_back(segment);
        if (!segment) {
            engine::Log::Error("SegmentPrefab has no BendingPoleSegment", this);
            continue;
        }
        segment->SetLength(SegmentLength);
        engine::Collider* collider = made.GetComponentInChildren<engine::Collider>(true);
        // The two flags cover separate segments: DisableLastCollider affects the last one and
        // DisableAllExceptLastCollider the rest, so setting both turns off every collider found
        // here.
        if (i == SegmentCount - 1) {
            EndCollider = collider;
            EndSegmentTransform = segment->EndTransform;
            if (collider && DisableLastCollider) collider->SetIsEnabled(false);
        } else if (collider && DisableAllExceptLastCollider) {
            collider->SetIsEnabled(false);
        }
    }
    TotalLength = SegmentLength * static_cast<float>(SegmentCount);
}

void BendingPoleController::UpdateBendByAngle(float angle) {
    if (!ChainUsable() || !StartTransform) return;
    const Vector3 start = StartTransform->Position();
    engine::Transform& first = *SegmentInstanceList[0]->LengthTransform;
    first.SetPosition(start);
    first.SetLocalRotation(engine::kIdentity);
    // The order matters, because each position is read from the previous segment after that one
    // has been moved and turned. The rotation is i * angle and not angle, as it is set directly
    // and not added to the previous segment's: an angle of 10 gives 0, 10, 20 and so on.
    for (size_t i = 1; i < SegmentInstanceList.size(); ++i) {
        const engine::Transform& previous = *SegmentInstanceList[i - 1]->LengthTransform;
        engine::Transform& current = *SegmentInstanceList[i]->LengthTransform;
        current.SetPosition(previous.Position() + previous.Forward() * SegmentLength);
        current.SetLocalRotation(engine::Euler(static_cast<float>(i) * angle, 0.0f, 0.0f));
    }
}

float BendingPoleController::GetAnglePerSegment(const Vector3& s, const Vector3& e) {
    const float d = engine::Distance(s, e);
    // Within 0.01 of the full length, or beyond it, the straight pole is the answer and no search
    // is run. For 20 segments of length 5 that is any distance from 99.99 up.
    if (d >= SegmentLength * static_cast<float>(SegmentCount) - 0.01f) return 0.0f;
    if (SegmentCount < 1 || !EndSegmentTransform) {
        engine::Log::Error("The pole has no chain to bend", this);
        return 0.0f;
    }
    // Turning by 360 / SegmentCount at each joint closes the chain into a ring with its tip back
    // at the start, so the angle sought lies between 0 and that. With 20 segments the range is 0
    // to 18 and the first try is 9.
    float hi = 360.0f / static_cast<float>(SegmentCount);
    float lo = 0.0f;
    float mid = hi / 2.0f;
    for (int step = 0; step < IterationCount; ++step) {
        UpdateBendByAngle(mid);
        const float d2 = engine::Distance(s, EndSegmentTransform->Position());
        if (std::fabs(d2 - d) < OkError) break;
        // The tip comes nearer to the start as the angle grows. A tip still too far away therefore
        // needs more bend: after 9 the next try is 13.5, while a tip too near gives 4.5.
        if (d < d2) {
            lo = mid;
            mid = (mid + hi) / 2.0f;
        } else {
            hi = mid;
            mid = (mid + lo) / 2.0f;
        }
    }
    // When the steps run out before OkError is met, this is the next midpoint, which has not
    // itself been posed or measured.
    return mid;
}

void BendingPoleController::SetupByStartEndTransform() {
    if (SegmentInstanceList.empty() || !StartTransform || !EndTransform) return;
    // The tip's collider is off while the search swings the chain through its trial poses.
    if (EndCollider) EndCollider->SetIsEnabled(false);
    const Vector3 start = StartTransform->Position();
    const Vector3 end = EndTransform->Position();
    const float a = GetAnglePerSegment(start, end);
    UpdateBendByAngle(CurrentlySetAngle);
    if (EndCollider && !DisableLastCollider) EndCollider->SetIsEnabled(true);
    CurrentlySetAngle = a;
    const float x = engine::EulerAngles(engine::LookRotation(end - start, engine::kUp)).x;
    // Segment directions run from 0 to (SegmentCount - 1) * a, so the chord lies at their mean.
    // With 20 segments and a = 4 that is 38 degrees, which the root has to turn back for the chord
    // to meet the pitch x.
    const float h = a * static_cast<float>(SegmentCount - 1) / 2.0f;
    const bool ahead = end.z > start.z;
    if (SegmentRootTransform)
        SegmentRootTransform->SetLocalEulerAngles(ahead ? Vector3{x - h, 0.0f, 0.0f}
                                                        : Vector3{h - x + 180.0f, 0.0f, 0.0f});
    // This has to follow the root's rotation: it puts the first segment back on the start and
    // reads the forward directions that the root has just changed.
    UpdateBendByAngle(ahead ? a : -a);
}

Vector3 BendingPoleController::GetParametrizedPosition(float t, engine::Transform*& rotationTransform) const {
    rotationTransform = nullptr;
    if (!ChainUsable()) return Vector3{0.0f};
    t = std::clamp(t, 0.0f, 1.0f);
    size_t index = SegmentInstanceList.size() - 1;
    float fraction = 1.0f;
    // At t = 1 the floor would give an index one past the list, so the end of the last segment is
    // preset above. Otherwise, with 20 segments, t = 0.33 gives u = 6.6: segment 6, six tenths
    // along it.
    if (t < 1.0f) {
        const float u = t * static_cast<float>(SegmentInstanceList.size());
        index = std::min(static_cast<size_t>(std::floor(u)), SegmentInstanceList.size() - 1);
        fraction = u - static_cast<float>(index);
    }
    engine::Transform& on = *SegmentInstanceList[index]->LengthTransform;
    rotationTransform = &on;
    return on.Position() + on.Forward() * (SegmentLength * fraction);
}

void BendingPoleController::Tick() {
    // With both flags on, the second call decides the final pose.
    if (RefreshBendInUpdate) UpdateBendByAngle(CurrentlySetAngle);
    if (RefreshSetupByStartEndTransformInUpdate) SetupByStartEndTransform();
}

void BendingPoleController::DrawOverlaySelected(engine::Overlay& overlay) {
    engine::Transform* on = nullptr;
    const Vector3 p = GetParametrizedPosition(GizmoT, on);
    if (!on) return;
    overlay.DrawLine(p, p + on->Right(), engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    overlay.DrawLine(p, p + on->Up(), engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
}
