// Hands the canvases' draw lists to the renderer: overlay and camera canvases in the overlay pass, in
// sort order; world canvases into every camera's items.
#pragma once

#include "engine/render/frame.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Mesh;
class WorldBase;

// Builds every shown root canvas's draw list and adds it to `frame`. The meshes and materials belong to
// the world and stay valid until the next call.
void AppendInterface(WorldBase& world, Frame& frame);

// Cuts a batch's triangles to its clip rectangle, exactly: positions, uvs and colours vary linearly.
void ClipBatch(UiBatch& batch);

// Makes `mesh` hold the batch's triangles, with their positions, uvs and colours, and their bounds.
void FillMesh(Mesh& mesh, const UiBatch& batch);

}  // namespace engine
