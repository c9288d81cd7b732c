#include "engine/particles/ranged_value.h"

namespace engine {

RangedValue RangedValue::Between(float low, float high) {
    RangedValue value;
    value.mode = RangedMode::Range;
    value.min = low;
    value.max = high;
    return value;
}

float RangedValue::Evaluate(float /*t*/, float random) const {
    if (mode == RangedMode::Range) return min + (max - min) * random;
    return min;
}

float RangedValue::Largest() const { return mode == RangedMode::Range ? std::max(min, max) : min; }

RangedColor RangedColor::Between(Color low, Color high) {
    RangedColor value;
    value.mode = RangedMode::Range;
    value.min = low;
    value.max = high;
    return value;
}

Color RangedColor::Evaluate(float /*t*/, float random) const {
    if (mode == RangedMode::Range) return Mix(min, max, random);
    return min;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {

void ReadUnknownKeys(const ContentNode& node, LoadContext& context) {
    for (const auto* entry : node.UnreadEntries()) {
        context.Error(entry->second,
                      fmt::format("unknown key '{}': expected mode, min or max", entry->first));
    }
}

}  // namespace

void Serializer<RangedValue>::Read(RangedValue& value, const ContentNode& node, LoadContext& context) {
    if (node.IsScalar()) {
        float constant = 0.0f;
        if (detail::ReadFloat(node, context, constant)) value = RangedValue(constant);
    } else if (node.IsList()) {
        float ends[2] = {};
        if (detail::ReadFloats(node, context, ends, 2, "numbers"))
            value = RangedValue::Between(ends[0], ends[1]);
    } else if (node.IsMap()) {
        if (const ContentNode* mode = node.Find("mode"))
            Serializer<RangedMode>::Read(value.mode, *mode, context);
        if (const ContentNode* min = node.Find("min")) detail::ReadFloat(*min, context, value.min);
        if (const ContentNode* max = node.Find("max")) detail::ReadFloat(*max, context, value.max);
        ReadUnknownKeys(node, context);
    } else {
        context.Error(node, "expected a number, [min, max] or a map");
    }
}

bool Serializer<RangedValue>::Unbox(RangedValue& value, const Value& box) {
    float constant = 0.0f;
    if (!Serializer<float>::Unbox(constant, box)) return false;
    value = RangedValue(constant);
    return true;
}

void Serializer<RangedColor>::Read(RangedColor& value, const ContentNode& node, LoadContext& context) {
    // A colour may itself be written as a list, so a range is a list of two lists.
    if (node.IsList() && node.Size() == 2 && (!node[0].IsScalar() || node[0].Text().starts_with('#'))) {
        Color low, high;
        if (detail::ReadColor(node[0], context, low) && detail::ReadColor(node[1], context, high)) {
            value = RangedColor::Between(low, high);
        }
    } else if (node.IsMap() && (node.Has("min") || node.Has("max") || node.Has("mode"))) {
        if (const ContentNode* mode = node.Find("mode"))
            Serializer<RangedMode>::Read(value.mode, *mode, context);
        if (const ContentNode* min = node.Find("min")) detail::ReadColor(*min, context, value.min);
        if (const ContentNode* max = node.Find("max")) detail::ReadColor(*max, context, value.max);
        ReadUnknownKeys(node, context);
    } else {
        Color constant;
        if (detail::ReadColor(node, context, constant)) value = RangedColor(constant);
    }
}

bool Serializer<RangedColor>::Unbox(RangedColor& value, const Value& box) {
    if (const Color* c = box.As<Color>()) return value = RangedColor(*c), true;
    return false;
}

}  // namespace engine
