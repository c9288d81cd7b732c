/*
 * Samples the ribbon generator's path at even steps of global t, builds one frame per sample and
 * loads the tube made from those frames into MyMesh. Generate calls PreGenerate first because
 * GenerateMesh writes through MyMesh and needs it to exist. The path comes from the ribbon
 * generator's segments and length table, so the road should be measured before the tube is built.
 */
#include "geometry/track/bezier_segment_pipe_mesh_generator.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"
#include "geometry/mesh/tube_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(BezierSegmentPipeMeshGenerator, engine::Component) {
    FIELDS(BezierMeshGenerator, MyMeshFilter, SampleCount, RadialCount, Radius, GenerateCaps,
           OverrideUpVectors, FirstUp, LastUp, MyMesh, _vertices, _indices, _uvs, _normals);
    OPERATIONS(Generate, PreGenerate, GenerateMesh);
    AUTHOR(Generate);
}

void BezierSegmentPipeMeshGenerator::AuthoringReset() {
    MyMeshFilter = GetComponent<engine::MeshFilter>();
    BezierMeshGenerator = GetComponent<BezierSegment3DMeshGenerator>();
}

void BezierSegmentPipeMeshGenerator::Destroyed() { generated_mesh::Release(MyMesh, MyMeshFilter.Get()); }

void BezierSegmentPipeMeshGenerator::Generate() {
    PreGenerate();
    GenerateMesh();
}

void BezierSegmentPipeMeshGenerator::PreGenerate() {
    generated_mesh::Own(MyMesh, "BezierSegmentPipe", MyMeshFilter.Get());
}

void BezierSegmentPipeMeshGenerator::GenerateMesh() {
    // The raised count is written back to the field, and it also keeps the divisor n - 1 below
    // from being 0.
    if (SampleCount <= 2) SampleCount = MinSampleCount;
    if (RadialCount < 2) {
        engine::Log::Error("RadialCount must be at least 2", this);
        return;
    }
    // The 2 * RadialCount + 2 extra vertices are counted even when GenerateCaps is off: 100 rings
    // of 6 count as 614.
    if (static_cast<long long>(SampleCount) * RadialCount + 2LL * RadialCount + 2 >
        generated_mesh::kMaxVertices) {
        engine::Log::Error("SampleCount and RadialCount are too large for a tube", this);
        return;
    }
    if (!std::isfinite(Radius)) {
        engine::Log::Error("Radius must be a finite number", this);
        return;
    }
    const int n = SampleCount;
    std::vector<Vector3> p(n), f(n), up(n);
    for (int k = 0; k < n; ++k) {
        // The first ring lies at t = 0 and the last at t = 1; five samples would step by 0.25.
        p[k] =
            BezierMeshGenerator->GetPositionForwardNormalForT(static_cast<float>(k) / (n - 1), up[k], f[k]);
    }
    // Only the up vectors of the two end rings change; their positions and forwards still come
    // from the path.
    if (OverrideUpVectors) {
        up[0] = FirstUp;
        up[n - 1] = LastUp;
    }

    // The ring's right hand is taken after any override, so that an overridden end turns its ring with it.
    std::vector<generated_mesh::TubeFrame> frames(n);
    for (int k = 0; k < n; ++k) frames[k] = {p[k], f[k], engine::Cross(up[k], f[k]), up[k]};
    generated_mesh::BuildTube(frames, RadialCount, Radius, GenerateCaps,
                              {_vertices, _normals, _uvs, _indices});
    engine::Mesh& mesh = *MyMesh;
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_indices);
    mesh.SetUv(_uvs);
    mesh.SetNormals(_normals);
    mesh.RecalculateBounds();
}
