/*
 * Samples a chain of Bezier segments at equal parameter steps and turns the samples into a length
 * table and a ribbon two vertices wide. CalculateLength and GenerateMesh both pass CanBuild first
 * and then share Measure, which fills the table that lookups by global t read. GenerateMesh places
 * the end transforms after measuring, because the lookup for the start goes through that table. A
 * change to the segment list reaches the table only when one of the two runs again.
 */
#include "geometry/track/bezier_segment_3d_mesh_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/object/overlay.h"
#include "engine/physics/physics_types.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(BezierSegment3DMeshGenerator, engine::Component) {
    FIELDS(StartTransform, EndTransform, MeshFilter, MeshCollider, BezierSegmentList, Width, PointCount,
           UVPerUnit, Material, HasGeneratedMesh, TotalLength, SegmentLengthTStartEndList, CanDrawGizmos,
           CanDrawGizmosAlways, GizmoColor, GizmoRadius, GizmoT, GizmoVectorLength);
    OPERATIONS(GenerateMesh, CalculateLength, DestroyMesh);
    AUTHOR(GenerateMesh, DestroyMesh, CalculateLength);
}

bool BezierSegment3DMeshGenerator::CanBuild() const {
    // Measure ends by writing to the table's last entry, so it needs at least one segment.
    if (BezierSegmentList.empty()) {
        engine::Log::Error("The road has no segments", this);
        return false;
    }
    // With one sample Measure would divide by n - 1 = 0.
    if (PointCount < 2) {
        engine::Log::Error("PointCount must be at least 2", this);
        return false;
    }
    // Each sample makes two vertices, so 100 samples on 3 segments count as 600. The product is
    // formed in long long to keep a huge PointCount from overflowing before it is compared.
    if (2LL * PointCount * static_cast<long long>(BezierSegmentList.size()) > generated_mesh::kMaxVertices) {
        engine::Log::Error("PointCount is too large for a road", this);
        return false;
    }
    return true;
}

// Takes n samples of each segment and numbers them i * n + j across the road, so a joint is
// sampled twice and both segments keep their own frame there. Lengths are sums of straight steps
// between samples, which fall slightly short of a curved path and come closer as PointCount grows.
// The step is skipped at j = 0, so a gap between two segments adds no length.
template <class Sample>
void BezierSegment3DMeshGenerator::Measure(Sample sample) {
    TotalLength = 0.0f;
    SegmentLengthTStartEndList.clear();
    const int n = PointCount;
    for (size_t i = 0; i < BezierSegmentList.size(); ++i) {
        const engine::Ref<BezierSegment>& segment = BezierSegmentList[i];
        const float before = TotalLength;
        float along = 0.0f;
        Vector3 previous{0.0f};
        for (int j = 0; j < n; ++j) {
            Vector3 normal;
            Vector3 forward;
            const Vector3 point =
                segment->GetPosition(static_cast<float>(j) / static_cast<float>(n - 1), normal, forward);
            if (j > 0) {
                const float step = engine::Distance(point, previous);
                along += step;
                TotalLength += step;
            }
            sample(static_cast<int>(i) * n + j, point, normal, forward, before + along);
            previous = point;
        }
        // The fractions stay 0 for now, because they need the final TotalLength; the second pass
        // below fills them.
        SegmentLengthTStartEndList.emplace_back(along, 0.0f, 0.0f);
    }
    // Running sums become adjoining intervals: lengths 10 and 30 give (10, 0, 0.25) and (30, 0.25,
    // 1).
    float sum = 0.0f;
    float start = 0.0f;
    for (Vector3& entry : SegmentLengthTStartEndList) {
        sum += entry.x;
        // A road of no length takes the fraction 0 rather than 0 / 0.
        const float end = TotalLength > 0.0f ? std::min(1.0f, std::max(0.0f, sum / TotalLength)) : 0.0f;
        entry.y = start;
        entry.z = end;
        start = end;
    }
    // Rounding may leave the last end just off 1, and a road of no length leaves it at 0, so it is
    // pinned to make the intervals reach 1.
    SegmentLengthTStartEndList.back().z = 1.0f;
}

void BezierSegment3DMeshGenerator::CalculateLength() {
    if (!CanBuild()) return;
    Measure([](int, const Vector3&, const Vector3&, const Vector3&, float) {});
}

void BezierSegment3DMeshGenerator::GenerateMesh() {
    if (!CanBuild()) return;
    if (!std::isfinite(Width)) {
        engine::Log::Error("Width must be a finite number", this);
        return;
    }
    // Set only after the checks, so a refused build leaves the flag, the table and the previous
    // mesh as they were.
    HasGeneratedMesh = true;
    const int n = PointCount;
    const int segments = static_cast<int>(BezierSegmentList.size());
    const float h = Width * 0.5f;
    std::vector<Vector3> vertices(2 * static_cast<size_t>(n) * segments);
    std::vector<Vector2> uv(vertices.size());
    // Sample k owns vertices 2k and 2k + 1, on opposite edges of the ribbon. Their u is the
    // distance from the road's start, not a fraction of its length.
    Measure([&](int k, const Vector3& point, const Vector3& normal, const Vector3& forward, float distance) {
        // Normalizing keeps the ribbon Width wide even where the normal and forward are not of
        // unit length or not at right angles.
        const Vector3 side = engine::Normalize(engine::Cross(normal, forward));
        const size_t at = 2 * static_cast<size_t>(k);
        vertices[at] = point - side * h;
        vertices[at + 1] = point + side * h;
        uv[at] = {distance, 0.0f};
        uv[at + 1] = {distance, 1.0f};
    });
    std::vector<uint32_t> indices;
    indices.reserve(6 * static_cast<size_t>(n - 1) * segments);
    for (int i = 0; i < segments; ++i) {
        for (int m = 0; m < n - 1; ++m) {
            // m stops at n - 2, so no quad joins the last pair of one segment to the first pair of
            // the next. With n = 100, segment 1 starts at b = 200 and its first quad is 200, 202,
            // 201 and 201, 202, 203.
            const auto b = static_cast<uint32_t>(2 * (i * n + m));
            indices.insert(indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
        }
    }
    if (Material) Material->SetTextureScale("_MainTex", {UVPerUnit * TotalLength, 1.0f});

    engine::World& world = engine::World::Current();
    // Only the mesh of an earlier run is destroyed; one assigned to the filter from elsewhere is
    // left alone.
    if (_generated) {
        if (world.IsPlaying()) {
            world.Destroy(_generated.Get());
        } else {
            world.DestroyImmediate(_generated.Get());
        }
    }
    engine::Mesh& mesh = world.CreateAsset<engine::Mesh>();
    mesh.SetName("BezierSegment3D");
    mesh.SetVertices(vertices);
    mesh.SetTriangles(indices);
    mesh.SetUv(std::move(uv));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    _generated = &mesh;
    if (MeshFilter) MeshFilter->SetMesh(&mesh);
    if (MeshCollider) {
        // The arrays are moved into the collision mesh, so this has to follow the render mesh's
        // use of them, and nothing after it may read them.
        MeshCollider->SetMesh(std::make_shared<engine::CollisionMesh>(
            engine::CollisionMesh{std::move(vertices), std::move(indices)}));
    }
    if (StartTransform) PositionTransform(*StartTransform.Get(), 0.0f);
    if (EndTransform) PositionTransform(*EndTransform.Get(), 1.0f);
}

// From t = 1 on, the answer is the end of the last segment without a look at the table. Before any
// measurement the table is empty and t is passed to the first segment unchanged. With a table, a
// negative t is clamped to the road's start.
Vector3 BezierSegment3DMeshGenerator::GetPositionForwardNormalForT(float t, Vector3& normal,
                                                                   Vector3& forward) const {
    if (t >= 1.0f)
        return BezierSegmentList.at(BezierSegmentList.size() - 1)->GetPosition(1.0f, normal, forward);
    if (SegmentLengthTStartEndList.empty()) return BezierSegmentList.at(0)->GetPosition(t, normal, forward);
    // Finds the first interval whose end is not below t. With ends 0.25 and 1, t = 0.25 stays in
    // segment 0 at its end, while t = 0.4 falls in segment 1 at (0.4 - 0.25) / 0.75 = 0.2.
    size_t i = 0;
    while (i + 1 < SegmentLengthTStartEndList.size() && !(t <= SegmentLengthTStartEndList[i].z)) ++i;
    const Vector3& entry = SegmentLengthTStartEndList[i];
    const float span = entry.z - entry.y;
    // A segment of no length takes its start rather than 0 / 0.
    const float local = span > 0.0f ? std::clamp((t - entry.y) / span, 0.0f, 1.0f) : 0.0f;
    // The local value is the curve's parameter, not a share of its length, so equal steps of t may
    // cover unequal distances within a segment. If segments were removed since the table was made,
    // at() throws rather than reading past the list.
    return BezierSegmentList.at(i)->GetPosition(local, normal, forward);
}

Vector3 BezierSegment3DMeshGenerator::GetPositionForT(float t) const {
    Vector3 normal;
    Vector3 forward;
    return GetPositionForwardNormalForT(t, normal, forward);
}

Vector3 BezierSegment3DMeshGenerator::GetPositionForwardNormalForTSegment(const BezierSegment& segment,
                                                                          float t, Vector3& normal,
                                                                          Vector3& forward) const {
    return segment.GetPosition(t, normal, forward);
}

void BezierSegment3DMeshGenerator::PositionTransform(engine::Transform& transform, float t) const {
    Vector3 normal;
    Vector3 forward;
    const Vector3 point = GetPositionForwardNormalForT(t, normal, forward);
    transform.SetPositionAndRotation(point, engine::LookRotation(forward, normal));
}

// Takes whatever mesh the filter holds. The length table stays, so lookups by t go on working
// without a mesh.
void BezierSegment3DMeshGenerator::DestroyMesh() {
    if (!MeshFilter || !MeshFilter->Mesh()) return;
    engine::World& world = engine::World::Current();
    engine::Mesh* mesh = MeshFilter->Mesh().Get();
    if (world.IsPlaying()) {
        world.Destroy(mesh);
    } else {
        world.DestroyImmediate(mesh);
    }
    MeshFilter->SetMesh({});
}

void BezierSegment3DMeshGenerator::Destroyed() {
    if (_generated) engine::World::Current().Destroy(_generated.Get());
}

void BezierSegment3DMeshGenerator::DrawOverlay(engine::Overlay& overlay) {
    if (CanDrawGizmosAlways) DrawMarker(overlay);
}

// Tests the opposite of DrawOverlay's condition, so a selected object does not get its marker
// twice.
void BezierSegment3DMeshGenerator::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!CanDrawGizmosAlways) DrawMarker(overlay);
}

void BezierSegment3DMeshGenerator::DrawMarker(engine::Overlay& overlay) const {
    if (!CanDrawGizmos || BezierSegmentList.empty()) return;
    Vector3 normal;
    Vector3 forward;
    const Vector3 point = GetPositionForwardNormalForT(GizmoT, normal, forward);
    // The overlay's colour is put back at the end so that later drawing on it is not tinted by
    // this marker.
    const engine::Color kept = overlay.CurrentColor();
    overlay.SetColor(GizmoColor);
    overlay.DrawWireSphere(point, GizmoRadius);
    overlay.DrawLine(point, point + normal * GizmoVectorLength);
    overlay.DrawLine(point, point + forward * GizmoVectorLength);
    overlay.SetColor(kept);
}
