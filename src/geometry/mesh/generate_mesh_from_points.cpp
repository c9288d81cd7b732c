/*
 * Turns a hand-entered list of points and indices into a mesh. Each Generate makes a new mesh,
 * gives it to the filter and then fills it from the two lists.
 */
#include "geometry/mesh/generate_mesh_from_points.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(GenerateMeshFromPoints::PointData) { FIELDS(Position, Uv); }

DESCRIBE(GenerateMeshFromPoints, engine::Component) {
    FIELDS(PointList, Indices, MeshFilter);
    AUTHOR(Generate);
}

void GenerateMeshFromPoints::AuthoringReset() { MeshFilter = GetComponent<engine::MeshFilter>(); }

void GenerateMeshFromPoints::Generate() {
    if (!MeshFilter) {
        engine::Log::Error("MeshFilter is not set", this);
        return;
    }
    engine::Mesh& mesh = engine::World::Current().CreateAsset<engine::Mesh>();
    mesh.SetName("GenerateMeshFromPoints");
    // The filter gets the mesh while it is still empty, so it holds the new one even if the
    // indices are refused.
    MeshFilter->SetMesh(&mesh);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    // Both lists grow together, so one index picks a point's position and its texture coordinate.
    for (const PointData& point : PointList) {
        vertices.push_back(point.Position);
        uvs.push_back(point.Uv);
    }
    // A negative index becomes one far past the points, which the mesh refuses.
    std::vector<uint32_t> indices(Indices.begin(), Indices.end());
    mesh.SetVertices(std::move(vertices));
    mesh.SetUv(std::move(uvs));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateNormals();
}
