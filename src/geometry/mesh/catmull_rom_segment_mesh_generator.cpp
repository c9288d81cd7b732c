#include "geometry/mesh/catmull_rom_segment_mesh_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/world.h"
#include "geometry/curves/curve_utility_qel.h"
#include "geometry/mesh/generated_mesh.h"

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

void CatmullRomSegmentMeshGenerator::Destroyed() {
    if (MyMeshFilter) MyMeshFilter->SetMesh({});
    if (MyMesh) engine::Destroy(MyMesh.Get());
}

void CatmullRomSegmentMeshGenerator::Generate() {
    PreGenerate();
    GenerateMesh();
}

void CatmullRomSegmentMeshGenerator::PreGenerate() {
    if (!MyMesh) {
        MyMesh = &engine::World::Current().CreateAsset<engine::Mesh>();
        MyMesh->SetName("CatmullRomSegmentMesh");
    }
    if (MyMeshFilter) MyMeshFilter->SetMesh(MyMesh);
}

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
    if (SampleCount <= 2) SampleCount = MinSampleCount;
    if (RadialCount < 2) {
        engine::Log::Error("RadialCount must be at least 2", this);
        return;
    }
    if (static_cast<long long>(SampleCount) * RadialCount + 2LL * RadialCount + 2 >
        generated_mesh::kMaxVertices) {
        engine::Log::Error("SampleCount and RadialCount are too large for a tube", this);
        return;
    }
    if (!MyMesh) PreGenerate();
    std::vector<Vector3> pos, fw, rt;
    Sample(pos, fw, rt);
    const size_t s = pos.size();
    if (s < 2 || fw.size() != s || rt.size() != s) {
        engine::Log::Error("The path gave too few samples for a tube", this);
        return;
    }
    std::vector<Vector3> up(s);
    for (size_t k = 0; k < s; ++k) up[k] = engine::Cross(fw[k], rt[k]);
    if (OverrideUpVectors) {
        up[0] = FirstUp;
        up[s - 1] = LastUp;
    }
    const auto r = static_cast<size_t>(RadialCount);
    const size_t vertexCount = s * r + (GenerateCaps ? 2 * r + 2 : 0);
    const size_t indexCount = 6 * r * (s - 1) + (GenerateCaps ? 6 * r : 0);
    if (_vertices.size() != vertexCount) _vertices.assign(vertexCount, Vector3{0.0f});
    if (_uvs.size() != vertexCount) _uvs.assign(vertexCount, Vector2{0.0f});
    if (_normals.size() != vertexCount) _normals.assign(vertexCount, Vector3{0.0f});
    if (_indices.size() != indexCount) _indices.assign(indexCount, 0);

    auto ringPoint = [&](size_t k, size_t l) {
        const float a = 2.0f * engine::kPi * static_cast<float>(l) / static_cast<float>(r);
        return pos[k] + rt[k] * (Radius * std::cos(a)) + up[k] * (Radius * std::sin(a));
    };
    for (size_t k = 0; k < s; ++k) {
        for (size_t l = 0; l < r; ++l) {
            const size_t i = k * r + l;
            _vertices[i] = ringPoint(k, l);
            _normals[i] = engine::Normalize(_vertices[i] - pos[k]);
            _uvs[i] = {static_cast<float>(k) / static_cast<float>(s - 1),
                       static_cast<float>(l) / static_cast<float>(r - 1)};
        }
    }
    size_t w = 0;
    for (size_t k = 0; k + 1 < s; ++k) {
        const size_t c = k * r;
        for (size_t l = 0; l < r; ++l) {
            const size_t n = (l + 1) % r;
            for (size_t index : {c + l, c + n, c + l + r, c + l + r, c + n, c + r + n})
                _indices[w++] = static_cast<uint32_t>(index);
        }
    }
    if (GenerateCaps) {
        const size_t a = r * s;
        const size_t e = a + r + 1;
        _vertices[a] = pos[0];
        _vertices[e] = pos[s - 1];
        _normals[a] = -fw[0];
        _normals[e] = fw[s - 1];
        _uvs[a] = _uvs[e] = Vector2{0.0f};
        for (size_t l = 0; l < r; ++l) {
            _vertices[a + 1 + l] = ringPoint(0, l);
            _vertices[e + 1 + l] = ringPoint(s - 1, l);
            _normals[a + 1 + l] = -fw[0];
            _normals[e + 1 + l] = fw[s - 1];
            _uvs[a + 1 + l] = _uvs[e + 1 + l] = Vector2{0.0f};
        }
        for (size_t l = 0; l < r; ++l) {
            const size_t n = (l + 1) % r;
            for (size_t index : {a, a + 1 + n, a + 1 + l}) _indices[w++] = static_cast<uint32_t>(index);
        }
        for (size_t l = 0; l < r; ++l) {
            const size_t n = (l + 1) % r;
            for (size_t index : {e, e + 1 + l, e + 1 + n}) _indices[w++] = static_cast<uint32_t>(index);
        }
    }
    engine::Mesh& mesh = *MyMesh;
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_indices);
    mesh.SetUv(_uvs);
    mesh.SetNormals(_normals);
    mesh.RecalculateBounds();
}

void CatmullRomSegmentMeshGenerator::DrawOverlay(engine::Overlay& overlay) {
    if (!DrawGizmos || static_cast<int>(SegmentPoints.size()) < MinSegmentPointCount) return;
    if (!std::all_of(SegmentPoints.begin(), SegmentPoints.end(), [](const auto& p) { return bool(p); }))
        return;
    if (SampleCount <= 2) SampleCount = MinSampleCount;
    std::vector<Vector3> pos, fw, rt;
    Sample(pos, fw, rt);
    for (size_t k = 0; k + 1 < pos.size(); ++k) overlay.DrawLine(pos[k], pos[k + 1], GizmoCurvePositionColor);
    for (size_t k = 0; k < pos.size() && k < fw.size() && k < rt.size(); ++k) {
        overlay.DrawLine(pos[k], pos[k] + fw[k] * GizmoForwardScale, GizmoCurveForwardColor);
        overlay.DrawLine(pos[k], pos[k] + rt[k] * GizmoRightScale, GizmoCurveRightColor);
        overlay.DrawLine(pos[k], pos[k] + engine::Cross(fw[k], rt[k]) * GizmoUpScale, GizmoCurveUpColor);
    }
}
