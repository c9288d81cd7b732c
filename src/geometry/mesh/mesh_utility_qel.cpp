#include "geometry/mesh/mesh_utility_qel.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/math/ear_clipping.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kDegToRad = 0.017453292f;
}

std::vector<Vector3> MeshUtilityQel::GetPointsInCircleXY(float radius, int count, float angleRange,
                                                         float angleOffset) {
    if (count <= 0) return {};
    std::vector<Vector3> points(count);
    for (int i = 0; i < count; ++i) {
        // One point takes the fraction 0 rather than dividing by zero.
        const float fraction = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float a = (angleOffset + angleRange * fraction) * kDegToRad;
        points[i] = radius * Vector3{std::cos(a), std::sin(a), 0.0f};
    }
    return points;
}

engine::Mesh& MeshUtilityQel::GenerateMeshFromTriangles(const std::vector<Vector2>& positions,
                                                        const std::vector<int>& triangleIndices, float zPos) {
    auto& mesh = engine::World::Current().CreateAsset<engine::Mesh>();
    mesh.SetName("MeshFromTriangles");
    std::vector<Vector3> vertices;
    vertices.reserve(positions.size());
    for (const Vector2& p : positions) vertices.emplace_back(p.x, p.y, zPos);
    mesh.SetVertices(std::move(vertices));
    std::vector<uint32_t> indices;
    indices.reserve(triangleIndices.size());
    // A negative index wraps past the vertices and is refused with the others.
    for (int index : triangleIndices) indices.push_back(static_cast<uint32_t>(index));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    return mesh;
}

float MeshUtilityQel::GetSurfaceSizeOfPolygonOnZ(const std::vector<Vector3>& ringVertices) {
    float sum = 0.0f;
    const size_t n = ringVertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = ringVertices[i];
        const Vector3& b = ringVertices[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum * 0.5f);
}

float MeshUtilityQel::GetTotalDistance(const std::vector<Vector3>& ringVertices) {
    const int n = static_cast<int>(ringVertices.size());
    const std::set<int> skipped = {0, 1, 2, n - 3, n - 2};
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (!skipped.contains(i)) sum += engine::SqrMagnitude(ringVertices[i]);
    }
    return std::sqrt(sum);
}

float MeshUtilityQel::GetMeshArea(const engine::Mesh& mesh) {
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<uint32_t>& indices = mesh.Triangles(0);
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        area += GetTriangleArea(vertices.at(indices[i]), vertices.at(indices[i + 1]),
                                vertices.at(indices[i + 2]));
    }
    return area;
}

float MeshUtilityQel::GetTriangleArea(const Vector3& sa, const Vector3& sb, const Vector3& sc) {
    // Heron's formula in its stable arrangement (sides sorted, a >= b >= c), in double: in single precision a
    // needle triangle loses every digit to the cancellation in s - a.
    auto side = [](const Vector3& p, const Vector3& q) {
        const double x = double(p.x) - q.x, y = double(p.y) - q.y, z = double(p.z) - q.z;
        return std::sqrt(x * x + y * y + z * z);
    };
    double a = side(sc, sb), b = side(sc, sa), c = side(sb, sa);
    if (a < b) std::swap(a, b);
    if (b < c) std::swap(b, c);
    if (a < b) std::swap(a, b);
    const double p = (a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c));
    return static_cast<float>(0.25 * std::sqrt(std::abs(p)));
}

bool MeshUtilityQel::IsPositionInArea(const Vector2& pos, const std::vector<Vector2>& positions,
                                      const std::vector<int>& indices) {
    if (indices.size() < 3) return false;
    auto at = [&](int index) -> const Vector2& {
        if (index < 0) throw std::out_of_range("triangle index below 0");
        return positions.at(static_cast<size_t>(index));
    };
    for (size_t k = 0; k + 2 < indices.size(); k += 3) {
        if (IsPointInTriangle2D(pos, at(indices[k]), at(indices[k + 1]), at(indices[k + 2]))) return true;
    }
    return false;
}

bool MeshUtilityQel::IsPointInTriangle2D(const Vector2& pt, const Vector2& v1, const Vector2& v2,
                                         const Vector2& v3) {
    const float d1 = Sign(pt, v1, v2);
    const float d2 = Sign(pt, v2, v3);
    const float d3 = Sign(pt, v3, v1);
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNegative && hasPositive);
}

float MeshUtilityQel::Sign(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

float MeshUtilityQel::TriangleArea2D(const Vector2& d0, const Vector2& d1, const Vector2& d2) {
    return std::abs((d1.x - d0.x) * (d2.y - d0.y) - (d1.y - d0.y) * (d2.x - d0.x)) * 0.5f;
}

float MeshUtilityQel::CalculateArea2D(const std::vector<Vector2>& list) {
    const std::vector<uint32_t> indices = engine::EarClip(list);
    if (indices.size() < 3) return 0.0f;
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        area += TriangleArea2D(list[indices[i]], list[indices[i + 1]], list[indices[i + 2]]);
    }
    return area;
}
