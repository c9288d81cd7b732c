/*
 * Stores and checks the geometry a mesh holds on the CPU. Positions come first: the other streams
 * and the triangle indices are checked against the current vertex count, so they are set after
 * SetVertices. The checked setters move their data in only once it has passed, so a refusal leaves
 * the mesh as it was. Edits to streams or submeshes raise the version, which marks an uploaded
 * copy as stale. Bounds stand apart: new vertices do not refit them, and recalculating them leaves
 * the version alone.
 */
#include "engine/render/mesh.h"

#include "engine/log/log.h"

namespace engine {
namespace {

// Outlives the calls that use it, so Triangles can return a reference even when the submesh does
// not exist.
const std::vector<uint32_t> kNoIndices;

template <typename T>
bool CheckStream(const std::vector<T>& stream, size_t vertices, const char* name) {
    // An empty stream passes whatever the vertex count, which is how a caller removes a stream.
    if (stream.empty() || stream.size() == vertices) return true;
    Log::Error(fmt::format("mesh {} has {} entries for {} vertices; refused", name, stream.size(), vertices));
    return false;
}

}  // namespace

DESCRIBE(Mesh, Asset) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    _positions = std::move(other._positions);
    _normals = std::move(other._normals);
    _uv = std::move(other._uv);
    _colors = std::move(other._colors);
    _tangents = std::move(other._tangents);
    _submeshes = std::move(other._submeshes);
    _bounds = other._bounds;
    // The uploaded copy travels with its geometry. The Asset base is not assigned, so whatever it
    // holds stays with each object.
    _gpu = std::move(other._gpu);
    // Both change: the moved-from mesh is empty, and this one holds other geometry.
    _version = std::max(_version, other._version) + 1;
    // Versions 1 here and 5 in the other become 6 and 7, so neither mesh returns to a number it
    // has already shown.
    other._version = _version + 1;
    other._bounds = {};
    return *this;
}

// Streams whose length still matches are kept, even though they were made for the old positions.
// Submeshes and bounds are not touched, so a caller that changes the shape sets or recalculates
// them afterwards.
void Mesh::SetVertices(std::vector<Vector3> positions) {
    _positions = std::move(positions);
    // Streams of the old length would read past the end.
    if (_normals.size() != _positions.size()) _normals.clear();
    if (_uv.size() != _positions.size()) _uv.clear();
    if (_colors.size() != _positions.size()) _colors.clear();
    if (_tangents.size() != _positions.size()) _tangents.clear();
    Touch();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckStream(normals, _positions.size(), "normals")) return false;
    _normals = std::move(normals);
    Touch();
    return true;
}

bool Mesh::SetUv(std::vector<Vector2> uv) {
    if (!CheckStream(uv, _positions.size(), "uv")) return false;
    _uv = std::move(uv);
    Touch();
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!CheckStream(colors, _positions.size(), "colours")) return false;
    _colors = std::move(colors);
    Touch();
    return true;
}

bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!CheckStream(tangents, _positions.size(), "tangents")) return false;
    _tangents = std::move(tangents);
    Touch();
    return true;
}

void Mesh::SetSubmeshCount(int count) {
    _submeshes.resize(static_cast<size_t>(std::max(count, 0)));
    Touch();
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices, int submesh) {
    if (submesh < 0) {
        Log::Error(fmt::format("mesh submesh {} does not exist; triangles refused", submesh));
        return false;
    }
    // An empty list passes this test and simply empties the submesh.
    if (indices.size() % 3 != 0) {
        Log::Error(
            fmt::format("mesh triangles need a multiple of three indices, got {}; refused", indices.size()));
        return false;
    }
    for (const uint32_t index : indices) {
        if (index >= _positions.size()) {
            Log::Error(fmt::format("mesh index {} is outside the {} vertices; triangles refused", index,
                                   _positions.size()));
            return false;
        }
    }
    // Growth waits until every check has passed, so a refusal adds no submesh. Setting submesh 2
    // on a mesh with none makes three, the first two empty.
    if (static_cast<size_t>(submesh) >= _submeshes.size())
        _submeshes.resize(static_cast<size_t>(submesh) + 1);
    _submeshes[static_cast<size_t>(submesh)] = std::move(indices);
    Touch();
    return true;
}

// The reference points into the submesh list, so it must not be kept across a call that resizes or
// clears that list.
const std::vector<uint32_t>& Mesh::Triangles(int submesh) const {
    if (submesh < 0 || static_cast<size_t>(submesh) >= _submeshes.size()) return kNoIndices;
    return _submeshes[static_cast<size_t>(submesh)];
}

// An empty or missing submesh counts as valid, since there is no index to fail.
bool Mesh::IndicesValid(int submesh) const {
    const auto& indices = Triangles(submesh);
    return std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < _positions.size(); });
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_positions.size(), Vector3(0.0f));
    for (const auto& indices : _submeshes) {
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
            // Indices can outlast a call to SetVertices that shrank the mesh, so they are checked
            // again before use.
            if (a >= _positions.size() || b >= _positions.size() || c >= _positions.size()) continue;
            // The cross product is left unnormalised because its length is twice the triangle's
            // area: legs of 2 and 2 give 4, legs of 1 and 1 give 1, so the larger triangle pulls
            // four times as hard.
            const Vector3 n = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (auto& n : normals) {
        const float length = glm::length(n);
        // A vertex that no triangle uses, or whose normals cancel out, keeps a zero normal instead
        // of dividing by zero.
        n = length > 0.0f ? n / length : Vector3(0.0f);
    }
    _normals = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (_positions.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values from 2 to 5 must not
    // give a minimum of 0.
    Vector3 min = _positions[0], max = _positions[0];
    for (const auto& p : _positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    _bounds = Bounds::FromMinMax(min, max);
}

// Keeps the uploaded copy, now out of date by version; Destroy is what releases it.
void Mesh::Clear() {
    _positions.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _tangents.clear();
    _submeshes.clear();
    _bounds = {};
    Touch();
}

void Mesh::Destroy() {
    Clear();
    _gpu.reset();
}

}  // namespace engine
