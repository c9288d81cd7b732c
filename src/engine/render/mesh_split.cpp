/*
 * Sorts the triangles of submesh 0 by the height of their centre and writes them back as submeshes
 * 0 and 1, replacing whatever submesh 1 held.
 */
#include "engine/render/mesh_split.h"

#include <vector>

namespace engine {

// Triangles are moved whole, never cut, so the border follows existing edges. Indices are used
// unchecked and must fit the current vertices.
void SplitSubmeshAtHeight(Mesh& mesh, float height) {
    const std::vector<uint32_t> indices = mesh.Triangles(0);
    const std::vector<Vector3>& vertices = mesh.Vertices();
    std::vector<uint32_t> upper;
    std::vector<uint32_t> lower;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const float y =
            (vertices[indices[i]].y + vertices[indices[i + 1]].y + vertices[indices[i + 2]].y) / 3.0f;
        // Corner heights 0, 0 and 3 give a centre of 1, so a split at 1 keeps that triangle in the
        // upper half.
        auto& half = y >= height ? upper : lower;
        half.insert(half.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    mesh.SetTriangles(std::move(upper), 0);
    mesh.SetTriangles(std::move(lower), 1);
}

}  // namespace engine
