// Double-precision numbers in content, for the few fields that keep times in seconds as doubles.
#pragma once

#include <charconv>
#include <string>
#include <system_error>

#include "engine/reflect/content_node.h"
#include "engine/reflect/load_context.h"
#include "engine/reflect/serializer.h"

namespace engine {

// Reads a double by parsing the whole text of a scalar; any other kind of node is treated as empty
// text and refused.
template <>
struct Serializer<double> : PlainSerializer<double> {
    static std::string Name() { return "double"; }
    static void Read(double& value, const ContentNode& node, LoadContext& context) {
        const std::string text = node.IsScalar() ? node.Text() : std::string();
        double read = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        // The parse must reach the end of the text: "1.5s" stops at the s and is an error. The
        // field is assigned only after this check, so it keeps its old value on failure.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            context.Error(node, "expected a number");
            return;
        }
        value = read;
    }
    // Boxing narrows to float, so precision can be lost: 16777217.0 comes back as 16777216.
    static Value Box(const double& value) { return static_cast<float>(value); }
    static bool Unbox(double& value, const Value& box) {
        if (const float* f = box.As<float>()) return value = *f, true;
        if (const int* i = box.As<int>()) return value = *i, true;
        return false;
    }
};

}  // namespace engine
