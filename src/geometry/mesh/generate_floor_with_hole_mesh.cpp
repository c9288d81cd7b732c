/*
 * Builds a flat ring of four quads between a square hole and a square outer edge. The first
 * Generate makes the mesh and gives it to the filter; later runs clear and refill that same mesh,
 * so the filter is needed only once.
 */
#include "geometry/mesh/generate_floor_with_hole_mesh.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(GenerateFloorWithHoleMesh, engine::Component) {
    FIELDS(OuterSizeHalf, HoleSizeHalf, MeshFilter, Mesh);
    AUTHOR(Generate);
}

void GenerateFloorWithHoleMesh::AuthoringReset() { MeshFilter = GetComponent<engine::MeshFilter>(); }

void GenerateFloorWithHoleMesh::Generate() {
    if (!Mesh) {
        if (!MeshFilter) {
            engine::Log::Error("MeshFilter is not set", this);
            return;
        }
        Mesh = &engine::World::Current().CreateAsset<engine::Mesh>();
        Mesh->SetName("GenerateFloorWithHoleMesh");
        MeshFilter->SetMesh(Mesh);
    } else {
        Mesh->Clear();
    }
    const float hs = HoleSizeHalf;
    const float os = OuterSizeHalf;
    // The hole's corners come first, then the outer ones in the same turning order, so corner j
    // faces corner j + 4.
    const Vector2 corners[8] = {{hs, -hs}, {hs, hs}, {-hs, hs}, {-hs, -hs},
                                {os, -os}, {os, os}, {-os, os}, {-os, -os}};
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (const Vector2& c : corners) {
        vertices.push_back({c.x, 0.0f, c.y});
        // The flat position doubles as the texture coordinate, so texture scale does not change
        // with the floor's size.
        uvs.push_back(c);
    }
    std::vector<uint32_t> indices;
    for (uint32_t j = 0; j < 4; ++j) {
        // The last side wraps round to the first: j = 3 gives the triangles 3, 0, 7 and 7, 0, 4.
        const uint32_t next = (j + 1) % 4;
        const uint32_t outerNext = 4 + next;
        indices.insert(indices.end(), {j, next, j + 4, j + 4, next, outerNext});
    }
    Mesh->SetVertices(std::move(vertices));
    Mesh->SetTriangles(std::move(indices));
    Mesh->SetUv(std::move(uvs));
    Mesh->RecalculateBounds();
    Mesh->RecalculateNormals();
}
