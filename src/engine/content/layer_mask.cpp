/*
 * Builds 32-bit layer masks from layer numbers or from content. Names are looked up in the project
 * settings, which must therefore be loaded before a mask that lists names is read.
 */
#include "engine/content/layer_mask.h"

#include "engine/content/content.h"
#include "engine/object/world_base.h"

namespace engine {

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (int layer : layers) {
        // Shifting a 32-bit value by 32 or more is undefined, so numbers outside 0..31 are
        // dropped. Layers 0 and 3 give 1 | 8 = 9.
        if (layer >= 0 && layer < 32) mask.bits |= 1u << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    return WorldBase::Current().GetContent().Project().LayerIndex(name);
}

void Serializer<LayerMask>::Read(LayerMask& value, const ContentNode& node, LoadContext& context) {
    if (node.IsScalar() && node.Text() == "Everything") {
        value.bits = 0xFFFFFFFFu;
        return;
    }
    // A key written with no value means no layers, not the all-layers default.
    if (node.IsNull() || (node.IsScalar() && node.Text() == "Nothing")) {
        value.bits = 0;
        return;
    }
    if (!node.IsList()) {
        // The value keeps what it held before.
        context.Error(node, "expected a list of layer names, Everything or Nothing");
        return;
    }
    LayerMask mask{0};
    for (const ContentNode& name : node.Items()) {
        const int layer = context.GetContent().Project().LayerIndex(name.Text());
        if (layer < 0) {
            context.Error(name, fmt::format("there is no layer \"{}\" in project.yaml", name.Text()));
            // One unknown name does not stop the rest: the known layers still reach the mask, and
            // each bad name gets its own error.
            continue;
        }
        mask.bits |= 1u << layer;
    }
    value = mask;
}

}  // namespace engine
