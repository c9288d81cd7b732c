// AnimationCurve as an authored field: a list of keys, each [time, value] (flat) or
// [time, value, inTangent, outTangent].
//
//   Curve: [[0, 0], [1, 1]]        ease-in-out from (0, 0) to (1, 1)
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/reflect/serializer.h"

namespace engine {

// Reads a curve field from a content node, checking the shape of each key before its numbers. Keys
// gather in a local list and reach the curve through SetKeys only when all have been read, so a
// failure leaves the old value untouched. SetKeys also sorts them, so they may be written in any
// time order.
template <>
struct Serializer<AnimationCurve> : PlainSerializer<AnimationCurve> {
    static std::string Name() { return "curve"; }
    static void Read(AnimationCurve& value, const ContentNode& node, LoadContext& context) {
        // A null node is accepted and clears the curve, whereas any other non-list is an error.
        if (node.IsNull()) {
            value = AnimationCurve();
            return;
        }
        if (!node.IsList()) {
            context.Error(node, "expected a list of keys [time, value] or [time, value, in, out]");
            return;
        }
        std::vector<Keyframe> keys;
        for (size_t i = 0; i < node.Size(); ++i) {
            const ContentNode& key = node[i];
            // A key that is no list counts as zero parts and fails the length check below.
            const size_t count = key.IsList() ? key.Size() : 0;
            if (count != 2 && count != 4) {
                context.Error(key, "expected a key [time, value] or [time, value, in, out]");
                return;
            }
            // Zero-filled, so a key of two numbers gets flat tangents.
            float parts[4] = {};
            if (!detail::ReadFloats(key, context, parts, count, "numbers")) return;
            keys.push_back(Keyframe{parts[0], parts[1], parts[2], parts[3]});
        }
        value.SetKeys(std::move(keys));
    }
};

}  // namespace engine
