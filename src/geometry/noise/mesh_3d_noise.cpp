/*
 * Displaces a mesh by noise on every Tick. Started gives the filter its own mesh instance and
 * keeps the undisturbed vertices; Tick computes new positions from those, then uploads them and
 * renews the normals.
 */
#include "geometry/noise/mesh_3d_noise.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "geometry/mesh/generated_mesh.h"

DESCRIBE(Mesh3DNoise, engine::Component) {
    FIELDS(Transform, MeshFilter, MeshScale, NoiseScale, PositionScale, Depth, Mesh);
}

void Mesh3DNoise::AuthoringReset() {
    Transform = &GetTransform();
    MeshFilter = GetComponent<engine::MeshFilter>();
}

void Mesh3DNoise::Started() {
    if (!MeshFilter || !MeshFilter->Mesh()) {
        engine::Log::Error("Mesh3DNoise needs a mesh filter holding a mesh", this);
        return;
    }
    engine::Mesh& own = generated_mesh::InstanceOf(*MeshFilter->Mesh());
    MeshFilter->SetMesh(&own);
    Mesh = &own;
    _vertices = own.Vertices();
    // The copy stays unchanged, so that each Tick starts from the original shape and displacements
    // do not add up.
    _verticesCopy = _vertices;
    _verticesLength = static_cast<int>(_vertices.size());
}

void Mesh3DNoise::Tick() {
    if (!Mesh || _verticesLength == 0) return;
    const engine::Vector3 o = GetTransform().Position() * PositionScale;
    for (size_t i = 0; i < _verticesCopy.size(); ++i) {
        const engine::Vector3& v = _verticesCopy[i];
        const float n = _noise.Evaluate(v * NoiseScale + o);
        // Noise from -1 to 1 becomes a scale from 1 to 1 + Depth: with Depth 0.5, noise 0 gives
        // 1.25.
        _vertices[i] = v * MeshScale * (Depth * (n + 1.0f) / 2.0f + 1.0f);
    }
    Mesh->SetVertices(_vertices);
    Mesh->RecalculateNormals();
}
