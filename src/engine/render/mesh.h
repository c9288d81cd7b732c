// Triangles on the CPU: vertex streams, submeshes of indices and bounds; the drawing backend uploads them
// lazily.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/render/gpu_resource.h"

namespace engine {

// Triangles face cross(b - a, c - a): clockwise on screen seen from the front, in our left-handed frame.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    // Moves the geometry into a new, unregistered asset; the world's copy keeps its identity.
    Mesh(Mesh&& other) noexcept { *this = std::move(other); }
    Mesh& operator=(Mesh&& other) noexcept;

    // May shrink while old indices remain; those submeshes are then refused at draw until indices are set
    // again.
    void SetVertices(std::vector<Vector3> positions);
    // Optional streams: empty, or one entry per vertex (others are refused with an error).
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUv(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> colors);
    bool SetTangents(std::vector<Vector4> tangents);

    const std::vector<Vector3>& Vertices() const { return _positions; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& Uv() const { return _uv; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    int VertexCount() const { return static_cast<int>(_positions.size()); }

    // Growing adds empty submeshes; shrinking drops the last ones.
    void SetSubmeshCount(int count);
    int SubmeshCount() const { return static_cast<int>(_submeshes.size()); }
    // Refuses (error, false, nothing changed) a count not a multiple of three or an index outside the
    // vertices. Setting submesh n grows the submesh list to n + 1.
    bool SetTriangles(std::vector<uint32_t> indices, int submesh = 0);
    // Empty for a submesh that does not exist.
    const std::vector<uint32_t>& Triangles(int submesh = 0) const;
    int TriangleCount(int submesh) const { return static_cast<int>(Triangles(submesh).size() / 3); }
    // True when every index of the submesh names a vertex: checked again at draw.
    bool IndicesValid(int submesh) const;

    // Area-weighted vertex normals from the triangles of all submeshes.
    void RecalculateNormals();
    // Per-vertex tangents from positions, normals and uv: xyz along increasing u, orthogonal to the normal
    // and of unit length; w is 1, or -1 where the uv is mirrored, so that the bitangent (increasing v) is
    // cross(tangent, normal) * w in our left-handed frame. Without uv, or where the uv is degenerate, the
    // tangent is any unit vector orthogonal to the normal, with w 1. Without normals, each vertex takes the
    // area-weighted normal of its triangles for the orthogonalisation, and the normals stay absent.
    void RecalculateTangents();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    // Empties every stream and submesh.
    void Clear();
    // Frees the uploaded copy too; twice is harmless, and the mesh may be filled again.
    void Destroy();

    // Changes with every edit; the backend uploads again when it differs from what it holds.
    uint64_t Version() const { return _version; }
    GpuResource* Gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { _gpu = std::move(gpu); }

private:
    void Touch() { ++_version; }

    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<Vector4> _tangents;
    std::vector<std::vector<uint32_t>> _submeshes;
    Bounds _bounds;
    uint64_t _version = 1;
    mutable std::unique_ptr<GpuResource> _gpu;
};

}  // namespace engine
