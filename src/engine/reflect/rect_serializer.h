// Rectangles in content, as [x, y, width, height].
#pragma once

#include "engine/math/geometry.h"
#include "engine/reflect/serializer.h"

namespace engine {

template <>
struct Serializer<Rect> : PlainSerializer<Rect> {
    static std::string Name() { return "rectangle"; }
    static void Read(Rect& value, const ContentNode& node, LoadContext& context) {
        float parts[4] = {value.x, value.y, value.width, value.height};
        // Exactly four numbers are needed. They go through a local array, so with [0, 0, x, 5] the
        // x is reported and the rectangle keeps all its old values.
        if (!detail::ReadFloats(node, context, parts, 4, "numbers")) return;
        value = {parts[0], parts[1], parts[2], parts[3]};
    }
};

}  // namespace engine
