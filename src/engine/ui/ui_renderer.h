// Hands the canvases' draw lists to the renderer: overlay and camera canvases in the overlay pass, in
// sort order; world canvases into every camera's items.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Material;
class Mesh;
class WorldBase;

// Builds every shown root canvas's draw list and adds it to `frame`. The meshes and materials belong to
// the world and stay valid until the next call.
void AppendInterface(WorldBase& world, Frame& frame);

// Cuts a batch's triangles to its clip rectangle, exactly: positions, uvs and colours vary linearly.
void ClipBatch(UiBatch& batch);

// The meshes and materials that batches are drawn with, kept from frame to frame: each batch of a frame
// takes the next pair, and the pool grows only when a frame has more batches than any before it. What it
// hands out stays valid until the next Restart.
class DrawPool {
public:
    DrawPool();
    ~DrawPool();

    void Restart() { _used = 0; }
    // The next pair: the mesh holds the batch's triangles, with their positions, uvs, colours and bounds;
    // the material is a fresh one.
    std::pair<Mesh&, Material&> Take(const UiBatch& batch);

    size_t Used() const { return _used; }
    Mesh& MeshAt(size_t i) const { return *_meshes[i]; }
    Material& MaterialAt(size_t i) const { return *_materials[i]; }

private:
    std::vector<std::unique_ptr<Mesh>> _meshes;
    std::vector<std::unique_ptr<Material>> _materials;
    size_t _used = 0;
};

}  // namespace engine
