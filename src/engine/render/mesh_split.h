// Splits a mesh's first submesh in two at a height, so that one model can wear two materials.
#pragma once

#include "engine/render/mesh.h"

namespace engine {

// Triangles whose centre lies at or above `height` stay in submesh 0, the rest move to submesh 1.
void SplitSubmeshAtHeight(Mesh& mesh, float height);

}  // namespace engine
