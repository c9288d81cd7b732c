/*
 * Builds the tube in two steps: PreGenerate makes sure there is a mesh, and GenerateMesh checks
 * the settings, samples the path, turns the samples into frames and has BuildTube fill the vertex
 * buffers that are then handed to the mesh. The overlay samples the same path again on each draw,
 * so it shows the current transforms even when the mesh was built from earlier ones.
 */
#include "geometry/mesh/catmull_rom_segment_mesh_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"
#include "geometry/curves/curve_utility_qel.h"
#include "geometry/mesh/generated_mesh.h"
#include "geometry/mesh/tube_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(CatmullRomSegmentMeshGenerator, engine::Component) {
    FIELDS(MyMeshFilter, SegmentPoints, SampleCount, RadialCount, Radius, GenerateCaps, OverrideUpVectors,
           FirstUp, LastUp, DrawGizmos, GizmoCurvePositionColor, GizmoCurveRightColor, GizmoCurveForwardColor,
           GizmoCurveUpColor, GizmoRightScale, GizmoForwardScale, GizmoUpScale, MyMesh, _vertices, _indices,
           _uvs, _normals);
    OPERATIONS(PreGenerate, GenerateMesh);
    AUTHOR(Generate);
}

void CatmullRomSegmentMeshGenerator::AuthoringReset() { MyMeshFilter = GetComponent<engine::MeshFilter>(); }

void CatmullRomSegmentMeshGenerator::Destroyed() { generated_mesh::Release(MyMesh, MyMeshFilter.Get()); }

void CatmullRomSegmentMeshGenerator::Generate() {
    PreGenerate();
    GenerateMesh();
}

void CatmullRomSegmentMeshGenerator::PreGenerate() {
    generated_mesh::Own(MyMesh, "CatmullRomSegmentMesh", MyMeshFilter.Get());
}

// Does not check SegmentPoints itself; both callers first make sure there are enough points and
// that none is null.
void CatmullRomSegmentMeshGenerator::Sample(std::vector<Vector3>& positions, std::vector<Vector3>& forwards,
                                            std::vector<Vector3>& rights) const {
    positions =
        CurveUtilityQel::CatmullRomPrecalculatePositions(forwards, rights, SegmentPoints, SampleCount);
}

void CatmullRomSegmentMeshGenerator::GenerateMesh() {
    if (static_cast<int>(SegmentPoints.size()) < MinSegmentPointCount) {
        engine::Log::Error(
            "Generating mesh requires at least " + std::to_string(MinSegmentPointCount) + " segment points",
            this);
        return;
    }
    if (!std::all_of(SegmentPoints.begin(), SegmentPoints.end(), [](const auto& p) { return bool(p); })) {
        engine::Log::Error("Generating mesh requires every segment point to be set", this);
        return;
    }
    // The raised count is written back to the setting itself, as it also is when the overlay is
    // drawn.
    if (SampleCount <= 2) SampleCount = MinSampleCount;
    if (RadialCount < 2) {
        engine::Log::Error("RadialCount must be at least 2", this);
        return;
    }
    // The cast makes the product 64-bit, so large settings cannot overflow before they are
    // compared. The last two terms are counted even without caps: 100 samples of 6 give 600 + 12 +
    // 2 = 614.
    if (static_cast<long long>(SampleCount) * RadialCount + 2LL * RadialCount + 2 >
        generated_mesh::kMaxVertices) {
        engine::Log::Error("SampleCount and RadialCount are too large for a tube", this);
        return;
    }
    // GenerateMesh can be called without PreGenerate, and a mesh is only created once the settings
    // have passed.
    if (!MyMesh) PreGenerate();
    std::vector<Vector3> pos, fw, rt;
    Sample(pos, fw, rt);
    const size_t s = pos.size();
    // The three arrays are indexed together below, and the first and last frames must be different
    // ones for the up overrides. The size comes from the samples returned, not from SampleCount.
    if (s < 2 || fw.size() != s || rt.size() != s) {
        engine::Log::Error("The path gave too few samples for a tube", this);
        return;
    }
    std::vector<generated_mesh::TubeFrame> frames(s);
    for (size_t k = 0; k < s; ++k) frames[k] = {pos[k], fw[k], rt[k], engine::Cross(fw[k], rt[k])};
    // Only the two end frames change, and their right vectors stay as sampled. FirstUp and LastUp
    // go in as given, with no normalizing here.
    if (OverrideUpVectors) {
        frames[0].up = FirstUp;
        frames[s - 1].up = LastUp;
    }
    // The buffers are matched by position. Vertices and normals have the same type, so swapping
    // them would still compile.
    generated_mesh::BuildTube(frames, RadialCount, Radius, GenerateCaps,
                              {_vertices, _normals, _uvs, _indices});
    engine::Mesh& mesh = *MyMesh;
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_indices);
    mesh.SetUv(_uvs);
    mesh.SetNormals(_normals);
    mesh.RecalculateBounds();
}

void CatmullRomSegmentMeshGenerator::DrawOverlay(engine::Overlay& overlay) {
    // Makes the same checks on the points as GenerateMesh, but returns without logging.
    if (!DrawGizmos || static_cast<int>(SegmentPoints.size()) < MinSegmentPointCount) return;
    if (!std::all_of(SegmentPoints.begin(), SegmentPoints.end(), [](const auto& p) { return bool(p); }))
        return;
    if (SampleCount <= 2) SampleCount = MinSampleCount;
    std::vector<Vector3> pos, fw, rt;
    Sample(pos, fw, rt);
    // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // path.
    for (size_t k = 0; k + 1 < pos.size(); ++k) overlay.DrawLine(pos[k], pos[k + 1], GizmoCurvePositionColor);
    // The sizes are not compared beforehand here, so the loop stops at the shortest array.
    for (size_t k = 0; k < pos.size() && k < fw.size() && k < rt.size(); ++k) {
        overlay.DrawLine(pos[k], pos[k] + fw[k] * GizmoForwardScale, GizmoCurveForwardColor);
        overlay.DrawLine(pos[k], pos[k] + rt[k] * GizmoRightScale, GizmoCurveRightColor);
        overlay.DrawLine(pos[k], pos[k] + engine::Cross(fw[k], rt[k]) * GizmoUpScale, GizmoCurveUpColor);
    }
}
