// A set of the 32 layers, written in content as a list of layer names ("Everything" and "Nothing" too).
#pragma once

#include <cstdint>

#include "engine/reflect/serializer.h"

namespace engine {

struct LayerMask {
    uint32_t bits = 0xFFFFFFFFu;  // every layer: narrow the masks that should not meet the floor

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask Of(std::initializer_list<int> layers);
    // The index of a layer named in the project, or -1.
    static int NameToLayer(std::string_view name);
    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

template <>
struct Serializer<LayerMask> : PlainSerializer<LayerMask> {
    static std::string Name() { return "layer mask"; }
    static void Read(LayerMask& value, const ContentNode& node, LoadContext& context);
    static Value Box(const LayerMask& value) { return static_cast<int>(value.bits); }
};

}  // namespace engine
