// Boxes in content: {center: [x, y, z], extents: [x, y, z]}, either key optional.
#pragma once

#include "engine/math/geometry.h"
#include "engine/reflect/content_node.h"
#include "engine/reflect/load_context.h"
#include "engine/reflect/serializer.h"

namespace engine {

// Reads a box from a map, writing each key found straight into the value. A missing key leaves
// that half as the caller had it: {extents: [1, 2, 3]} alone keeps the old center.
template <>
struct Serializer<Bounds> : PlainSerializer<Bounds> {
    static std::string Name() { return "bounds"; }
    static void Read(Bounds& value, const ContentNode& node, LoadContext& context) {
        // Returns before either half is read, so the value stays untouched.
        if (!node.IsMap()) {
            context.Error(node, "expected {center: [x, y, z], extents: [x, y, z]}");
            return;
        }
        if (const ContentNode* center = node.Find("center"))
            Serializer<Vector3>::Read(value.center, *center, context);
        if (const ContentNode* extents = node.Find("extents"))
            Serializer<Vector3>::Read(value.extents, *extents, context);
    }
};

}  // namespace engine
