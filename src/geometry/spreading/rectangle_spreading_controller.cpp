/*
 * Grows an axis-aligned rectangle in the xz plane and fits a slab, its border pieces and a
 * shrinking supply to it. Created derives the world limits that every update clamps against, so it
 * has to run first. Both position and drag updates end in UpdateSpreadingReached, which merges the
 * new reach into the stored corners, lays everything out and reports full coverage.
 */
#include "geometry/spreading/rectangle_spreading_controller.h"

#include <algorithm>

#include "engine/object/world_time.h"

using engine::Vector3;

DESCRIBE(RectangleSpreadingTopChunk, engine::Component) {
    FIELDS(IsSideAlongZAxis, MainTransform, OuterTransform, CenterTransform, InnerTransform, CornerTransform);
}

DESCRIBE(RectangleSpreadingController, engine::Component) {
    FIELDS(CenterTransformToScalePosition, SideRootScaleYTransform, TopChunkList, SizeLimits, ReachOffset,
           MinScale, CenterPosition, FinalSurface, SizeLimitsRuntimeX, SizeLimitsRuntimeZ,
           MinReachedSizeLeftBottom, MaxReachedSizeRightTop);
    OPERATIONS(UpdateSpreading);
}

// For a side along z and a size of 4 by 6, s is 6 and b is 2: the piece sits 1.5 from the centre
// along its right axis, the inner part is 5.4 long, and the corner lies 3 forward and 2 right.
// This relies on the right axis of MainTransform pointing outward.
void RectangleSpreadingTopChunk::Apply(const Vector3& center, const Vector3& scale) {
    const float s = IsSideAlongZAxis ? scale.z : scale.x;
    const float b = (IsSideAlongZAxis ? scale.x : scale.z) / 2.0f;
    const auto keepHeight = [](engine::Transform& t, Vector3 p) {
        p.y = t.Position().y;
        t.SetPosition(p);
    };
    keepHeight(*MainTransform, center + MainTransform->Right() * (b - 0.5f));
    Vector3 inner = InnerTransform->LocalScale();
    InnerTransform->SetLocalScale({inner.x, inner.y, s - 0.6f});
    const Vector3 middle = CenterTransform->LocalScale();
    CenterTransform->SetLocalScale({middle.x, middle.y, s - 0.2f});
    OuterTransform->SetLocalScale({middle.x, middle.y, s - 0.2f});
    keepHeight(*CornerTransform, center + MainTransform->Forward() * (s / 2.0f) + MainTransform->Right() * b);
}

void RectangleSpreadingController::Created() {
    CenterPosition = GetTransform().Position();
    // SizeLimits holds half extents, hence the factor 4: limits of 2 and 2 give a surface of 16.
    FinalSurface = 4.0f * SizeLimits.x * SizeLimits.y;
    SizeLimitsRuntimeX = {CenterPosition.x - SizeLimits.x, CenterPosition.x + SizeLimits.x};
    SizeLimitsRuntimeZ = {CenterPosition.z - SizeLimits.y, CenterPosition.z + SizeLimits.y};
    // The reached rectangle starts empty at the centre: starting at the world origin would make a
    // controller placed elsewhere span from the origin on its first update.
    MinReachedSizeLeftBottom = MaxReachedSizeRightTop = {CenterPosition.x, 0.0f, CenterPosition.z};
}

void RectangleSpreadingController::UpdateSpreading(const Vector3& position) {
    UpdateSpreadingReached(position - ReachOffset, position + ReachOffset);
}

void RectangleSpreadingController::UpdateSpreadingDirection(const Vector3& screenSpaceDeltaRaw, float speed) {
    const Vector3 shift =
        Vector3(screenSpaceDeltaRaw.x, 0.0f, screenSpaceDeltaRaw.y) * speed * engine::Time::Delta();
    const Vector3 centre{CenterPosition.x, 0.0f, CenterPosition.z};
    Vector3 lower = engine::Min(MinReachedSizeLeftBottom, centre - ReachOffset);
    Vector3 upper = engine::Max(MaxReachedSizeRightTop, centre + ReachOffset);
    lower.y = upper.y = 0.0f;
    // The widened corners are stored before the shifted ones are merged. From an empty rectangle
    // at 0 with offset 0.5 and shift 0.1, the trailing side would otherwise end at -0.4 instead of
    // -0.5.
    MinReachedSizeLeftBottom = lower;
    MaxReachedSizeRightTop = upper;
    // Both corners are shifted, yet only the leading side moves: from -1 and 1, a shift of 0.2
    // offers -0.8 and 1.2, and the merge keeps -1 and takes 1.2.
    UpdateSpreadingReached(lower + shift, upper + shift);
}

void RectangleSpreadingController::UpdateSpreadingReached(const Vector3& minCurrentReach,
                                                          const Vector3& maxCurrentReach) {
    Vector3& lower = MinReachedSizeLeftBottom;
    Vector3& upper = MaxReachedSizeRightTop;
    lower.x = std::max(std::min(lower.x, minCurrentReach.x), SizeLimitsRuntimeX.x);
    lower.z = std::max(std::min(lower.z, minCurrentReach.z), SizeLimitsRuntimeZ.x);
    upper.x = std::min(std::max(upper.x, maxCurrentReach.x), SizeLimitsRuntimeX.y);
    upper.z = std::min(std::max(upper.z, maxCurrentReach.z), SizeLimitsRuntimeZ.y);
    lower.y = upper.y = 0.0f;

    const Vector3 centre = Vector3(0.0f, CenterPosition.y, 0.0f) + (lower + upper) / 2.0f;
    const Vector3 size = upper - lower;
    const Vector3 scale{size.x, 1.0f, size.z};
    if (CenterTransformToScalePosition) {
        CenterTransformToScalePosition->SetPosition(centre);
        CenterTransformToScalePosition->SetLocalScale(scale);
    }
    for (const auto& chunk : TopChunkList) chunk->Apply(centre, scale);
    const float covered = size.x * size.z;
    if (SideRootScaleYTransform) {
        Vector3 root = SideRootScaleYTransform->LocalScale();
        // With a surface of 16 and 4 covered the scale is 0.75. MinScale is the floor, and also
        // the result when the surface is zero, where the division is skipped.
        root.y = std::max(FinalSurface > 0.0f ? 1.0f - covered / FinalSurface : 0.0f, MinScale);
        SideRootScaleYTransform->SetLocalScale(root);
    }
    // Nothing latches this: each further update of a full rectangle invokes the event again, so
    // listeners must accept repeats.
    if (covered >= FinalSurface) OnLimitsReached.Invoke();
}
