// Small mesh and polygon calculations: circle points, a flat mesh from 2D triangles, areas and
// point-in-area tests.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/mesh.h"

class MeshUtilityQel {
public:
    // count points on radius (cos a, sin a, 0) from angleOffset to angleOffset + angleRange degrees;
    // one point lies at angleOffset, none for a count below 1.
    static std::vector<engine::Vector3> GetPointsInCircleXY(float radius, int count, float angleRange,
                                                            float angleOffset);
    // A new world mesh "MeshFromTriangles" at height zPos; bad indices leave it without triangles, with an
    // error.
    static engine::Mesh& GenerateMeshFromTriangles(const std::vector<engine::Vector2>& positions,
                                                   const std::vector<int>& triangleIndices, float zPos);
    // Area of the closed ring projected on XY.
    static float GetSurfaceSizeOfPolygonOnZ(const std::vector<engine::Vector3>& ringVertices);
    // The root of the summed squared lengths of the ring's vertices, leaving out indices 0, 1, 2,
    // length - 3 and length - 2.
    static float GetTotalDistance(const std::vector<engine::Vector3>& ringVertices);
    // Triangles of submesh 0; an index outside the vertices throws std::out_of_range.
    static float GetMeshArea(const engine::Mesh& mesh);
    static float GetTriangleArea(const engine::Vector3& sa, const engine::Vector3& sb,
                                 const engine::Vector3& sc);
    // Whole index triples only; an index outside positions throws std::out_of_range.
    static bool IsPositionInArea(const engine::Vector2& pos, const std::vector<engine::Vector2>& positions,
                                 const std::vector<int>& indices);
    // Edges and corners count as inside; either winding.
    static bool IsPointInTriangle2D(const engine::Vector2& pt, const engine::Vector2& v1,
                                    const engine::Vector2& v2, const engine::Vector2& v3);
    static float Sign(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Vector2& p3);
    static float TriangleArea2D(const engine::Vector2& d0, const engine::Vector2& d1,
                                const engine::Vector2& d2);
    // Area of the ear-clipped outline.
    static float CalculateArea2D(const std::vector<engine::Vector2>& list);
};
