#include "geometry/mesh/horizontal_mesh_generators.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(BaseHorizontalMeshGenerator, engine::Component) {
    FIELDS(MyMeshFilter, UsePolygonCollider, MyPolygonCollider, MinY, UseUVs, MyMesh, _vertices, _indices,
           _uvs);
    OPERATIONS(PreGenerate);
    AUTHOR(Generate);
}

DESCRIBE(AnimationCurveHorizontalMeshGenerator, BaseHorizontalMeshGenerator) {
    FIELDS(AnimationCurveSegment);
}

DESCRIBE(BezierSegmentHorizontalMeshGenerator, BaseHorizontalMeshGenerator) { FIELDS(BezierSegment); }

void BaseHorizontalMeshGenerator::AuthoringReset() {
    MyMeshFilter = GetComponent<engine::MeshFilter>();
    MyPolygonCollider = GetComponent<engine::PolygonCollider2D>();
}

void BaseHorizontalMeshGenerator::Destroyed() {
    if (MyMeshFilter) MyMeshFilter->SetMesh({});
    if (MyMesh) engine::Destroy(MyMesh.Get());
}

void BaseHorizontalMeshGenerator::Generate() {
    PreGenerate();
    const std::vector<Vector2> list = GeneratePointList_Internal();
    GenerateMesh(list);
    PostGenerate(list);
}

void BaseHorizontalMeshGenerator::PreGenerate() {
    if (MyMesh) return;
    MyMesh = &engine::World::Current().CreateAsset<engine::Mesh>();
    MyMesh->SetName("HorizontalMesh");
    if (MyMeshFilter) MyMeshFilter->SetMesh(MyMesh);
}

void BaseHorizontalMeshGenerator::GenerateMesh(const std::vector<Vector2>& pointList) {
    const size_t n = pointList.size();
    if (n < 2) {
        engine::Log::Error("A profile needs at least 2 points", this);
        return;
    }
    if (!MyMesh) PreGenerate();
    if (_vertices.size() != 2 * n) _vertices.resize(2 * n);
    if (_indices.size() != 6 * (n - 1)) _indices.resize(6 * (n - 1));
    if (UseUVs && _uvs.size() != 2 * n) _uvs.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2& p = pointList[i];
        _vertices[i] = {p.x, p.y, 0.0f};
        _vertices[n + i] = {p.x, MinY, 0.0f};
        if (UseUVs) {
            _uvs[i] = p;
            _uvs[n + i] = {p.x, MinY};
        }
    }
    const auto u = static_cast<uint32_t>(n);
    for (uint32_t j = 0; j + 1 < u; ++j) {
        uint32_t* w = &_indices[6 * static_cast<size_t>(j)];
        for (uint32_t index : {j, j + 1, u + j, u + j, j + 1, u + j + 1}) *w++ = index;
    }
    MyMesh->SetVertices(_vertices);
    MyMesh->SetTriangles(_indices);
    if (UseUVs) MyMesh->SetUv(_uvs);
    MyMesh->RecalculateBounds();
}

void BaseHorizontalMeshGenerator::PostGenerate(const std::vector<Vector2>& pointList) {
    if (!UsePolygonCollider || !MyPolygonCollider || pointList.empty()) return;
    std::vector<Vector2> outline = pointList;
    outline.push_back({pointList.back().x, MinY});
    outline.push_back({pointList.front().x, MinY});
    if (MyPolygonCollider->PathCount() < 1) MyPolygonCollider->SetPathCount(1);
    MyPolygonCollider->SetPath(0, std::move(outline));
}

std::vector<Vector2> AnimationCurveHorizontalMeshGenerator::GeneratePointList_Internal() {
    if (!AnimationCurveSegment) {
        engine::Log::Error("AnimationCurveSegment is not set", this);
        return {};
    }
    return AnimationCurveSegment->GetPoints();
}

void BezierSegmentHorizontalMeshGenerator::AuthoringReset() {
    BaseHorizontalMeshGenerator::AuthoringReset();
    BezierSegment = GetComponentInChildren<::BezierSegment>(true);
}

std::vector<Vector2> BezierSegmentHorizontalMeshGenerator::GeneratePointList_Internal() {
    if (!BezierSegment) {
        engine::Log::Error("BezierSegment is not set", this);
        return {};
    }
    return BezierSegment->GetPoints2D();
}
