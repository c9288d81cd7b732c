/*
 * Lists the fields each component exposes through its description, leaving out _visible, which is
 * per-frame state, and sets the first material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/object/ref_serializer.h"

namespace engine {

DESCRIBE(MeshFilter, Component) { FIELDS(_mesh); }

DESCRIBE(MeshRenderer, Component) { FIELDS(_materials, _castShadows, _receiveShadows, _sortingOrder); }

void MeshRenderer::SetMaterial(Ref<engine::Material> material) {
    // Slot 0 is made on demand; materials in later slots are kept.
    if (_materials.empty()) _materials.emplace_back();
    _materials[0] = material;
}

}  // namespace engine
