#include "geometry/track/bezier_segment_pipe_mesh_generator.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "geometry/mesh/generated_mesh.h"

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

void BezierSegmentPipeMeshGenerator::Destroyed() {
    if (MyMeshFilter) MyMeshFilter->SetMesh({});
    if (MyMesh) engine::Destroy(MyMesh.Get());
}

void BezierSegmentPipeMeshGenerator::Generate() {
    PreGenerate();
    GenerateMesh();
}

void BezierSegmentPipeMeshGenerator::PreGenerate() {
    if (!MyMesh) {
        MyMesh = &engine::World::Current().CreateAsset<engine::Mesh>();
        MyMesh->SetName("BezierSegmentPipe");
    }
    MyMeshFilter->SetMesh(MyMesh);
}

void BezierSegmentPipeMeshGenerator::GenerateMesh() {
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
    if (!std::isfinite(Radius)) {
        engine::Log::Error("Radius must be a finite number", this);
        return;
    }
    const int n = SampleCount;
    const int r = RadialCount;
    std::vector<Vector3> p(n), f(n), up(n);
    for (int k = 0; k < n; ++k) {
        p[k] =
            BezierMeshGenerator->GetPositionForwardNormalForT(static_cast<float>(k) / (n - 1), up[k], f[k]);
    }
    if (OverrideUpVectors) {
        up[0] = FirstUp;
        up[n - 1] = LastUp;
    }

    const size_t vertexCount = static_cast<size_t>(n) * r + (GenerateCaps ? 2 * r + 2 : 0);
    const size_t indexCount = 6 * static_cast<size_t>(n - 1) * r + (GenerateCaps ? 6 * r : 0);
    if (_vertices.size() != vertexCount) _vertices.assign(vertexCount, Vector3{0.0f});
    if (_normals.size() != vertexCount) _normals.assign(vertexCount, Vector3{0.0f});
    if (_uvs.size() != vertexCount) _uvs.assign(vertexCount, Vector2{0.0f});
    if (_indices.size() != indexCount) _indices.assign(indexCount, 0);

    constexpr float kTwoPi = 6.28318530718f;
    for (int k = 0; k < n; ++k) {
        const Vector3 side = engine::Cross(up[k], f[k]);
        for (int l = 0; l < r; ++l) {
            const float a = kTwoPi * static_cast<float>(l) / static_cast<float>(r);
            const Vector3 v = p[k] + side * (Radius * std::cos(a)) + up[k] * (Radius * std::sin(a));
            const size_t i = static_cast<size_t>(k) * r + l;
            _vertices[i] = v;
            _normals[i] = engine::Normalize(v - p[k]);
            _uvs[i] = {static_cast<float>(k) / (n - 1), static_cast<float>(l) / (r - 1)};
        }
    }
    size_t w = 0;
    for (int k = 0; k < n - 1; ++k) {
        const auto b = static_cast<uint32_t>(k * r);
        for (int c = 0; c < r; ++c) {
            const auto c0 = static_cast<uint32_t>(c);
            const auto c1 = static_cast<uint32_t>((c + 1) % r);
            const auto ur = static_cast<uint32_t>(r);
            for (uint32_t index : {b + c0, b + c1, b + c0 + ur, b + c0 + ur, b + c1, b + ur + c1})
                _indices[w++] = index;
        }
    }
    if (GenerateCaps) {
        const auto s = static_cast<uint32_t>(n * r);
        const auto e = static_cast<uint32_t>(n * r + r + 1);
        _vertices[s] = p[0];
        _vertices[e] = p[n - 1];
        for (uint32_t i : {s, e}) _uvs[i] = Vector2{0.0f};
        _normals[s] = -f[0];
        _normals[e] = f[n - 1];
        for (int l = 0; l < r; ++l) {
            _vertices[s + 1 + l] = _vertices[l];
            _vertices[e + 1 + l] = _vertices[static_cast<size_t>(n - 1) * r + l];
            _normals[s + 1 + l] = -f[0];
            _normals[e + 1 + l] = f[n - 1];
            _uvs[s + 1 + l] = _uvs[e + 1 + l] = Vector2{0.0f};
        }
        for (int c = 0; c < r; ++c) {
            const auto c0 = static_cast<uint32_t>(c);
            const auto c1 = static_cast<uint32_t>((c + 1) % r);
            for (uint32_t index : {s, s + 1 + c1, s + 1 + c0}) _indices[w++] = index;
        }
        for (int c = 0; c < r; ++c) {
            const auto c0 = static_cast<uint32_t>(c);
            const auto c1 = static_cast<uint32_t>((c + 1) % r);
            for (uint32_t index : {e, e + 1 + c0, e + 1 + c1}) _indices[w++] = index;
        }
    }
    engine::Mesh& mesh = *MyMesh;
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_indices);
    mesh.SetUv(_uvs);
    mesh.SetNormals(_normals);
    mesh.RecalculateBounds();
}
