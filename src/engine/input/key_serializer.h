// Key as an authored field, written by name: "LeftShift", "F", "F1".
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/reflect/serializer.h"

namespace engine {

template <>
struct Serializer<Key> : PlainSerializer<Key> {
    static std::string Name() { return "key"; }
    static void Read(Key& value, const ContentNode& node, LoadContext& context) {
        const Key key = node.IsScalar() ? KeyFromName(node.Text()) : Key::None;
        if (key == Key::None && !(node.IsScalar() && node.Text() == "None")) {
            context.Error(node, "expected a key name such as LeftShift, F or F1");
            return;
        }
        value = key;
    }
};

}  // namespace engine
