/*
 * Builds, reads and evaluates authored numbers and colours that may be constant, random or
 * curve-driven. The mode tag decides which fields Evaluate looks at; the factories and the Read
 * methods set it together with the fields it needs. Content arrives through Read, which picks the
 * form from the node's shape (scalar, list or map), while Unbox turns a plain value into a
 * constant. Evaluation draws no random numbers itself: the caller supplies both the time and the
 * pick, so equal arguments give equal results.
 */
#include "engine/particles/ranged_value.h"

namespace engine {

// The ends need not be in order, since Evaluate blends from low towards high whichever is larger.
RangedValue RangedValue::Between(float low, float high) {
    RangedValue value;
    value.mode = RangedMode::Range;
    value.min = low;
    value.max = high;
    return value;
}

// min and max keep their default of 0, so boxing a curve value yields 0 rather than a sample of
// the curve.
RangedValue RangedValue::Of(AnimationCurve shape, float scale) {
    RangedValue value;
    value.mode = RangedMode::Curve;
    value.curve = std::move(shape);
    value.scale = scale;
    return value;
}

// A random of 0 gives the first end and 1 the second: Between(2, 6) with random 0.25 gives 2 + 4 *
// 0.25 = 3. Constant leaves the switch and returns min.
float RangedValue::Evaluate(float t, float random) const {
    switch (mode) {
        case RangedMode::Constant:
            break;
        case RangedMode::Range:
            return min + (max - min) * random;
        case RangedMode::Curve:
            return curve.Evaluate(t) * scale;
        case RangedMode::CurveRange: {
            // Holding random fixed while t advances keeps the result at the same fraction between
            // the two curves. With curve samples 1 and 3, random 0.5 and scale 2, the result is (1
            // + 2 * 0.5) * 2 = 4.
            const float low = curve.Evaluate(t);
            return (low + (curveMax.Evaluate(t) - low) * random) * scale;
        }
    }
    return min;
}

RangedColor RangedColor::Between(Color low, Color high) {
    RangedColor value;
    value.mode = RangedMode::Range;
    value.min = low;
    value.max = high;
    return value;
}

RangedColor RangedColor::Of(Gradient shape) {
    RangedColor value;
    value.mode = RangedMode::Curve;
    value.gradient = std::move(shape);
    return value;
}

// Mirrors the number version, blending between two colours or two gradient samples, but has no
// scale.
Color RangedColor::Evaluate(float t, float random) const {
    switch (mode) {
        case RangedMode::Constant:
            break;
        case RangedMode::Range:
            return Lerp(min, max, random);
        case RangedMode::Curve:
            return gradient.Evaluate(t);
        case RangedMode::CurveRange:
            return Lerp(gradient.Evaluate(t), gradientMax.Evaluate(t), random);
    }
    return min;
}

namespace {

// Must run after all lookups on the node, because it reports every entry still unread at that
// moment.
void ReadUnknownKeys(const ContentNode& node, LoadContext& context, const char* expected) {
    for (const auto* entry : node.UnreadEntries()) {
        context.Error(entry->second, fmt::format("unknown key '{}': expected {}", entry->first, expected));
    }
}

}  // namespace

void Serializer<RangedValue>::Read(RangedValue& value, const ContentNode& node, LoadContext& context) {
    if (node.IsScalar()) {
        // Parsing into a local first means a malformed number leaves value as it was.
        float constant = 0.0f;
        if (detail::ReadFloat(node, context, constant)) value = RangedValue(constant);
    } else if (node.IsList()) {
        float ends[2] = {};
        if (detail::ReadFloats(node, context, ends, 2, "numbers"))
            value = RangedValue::Between(ends[0], ends[1]);
    } else if (node.IsMap()) {
        // The keys present imply the mode: min and max together give Range, curve alone gives
        // Curve, and curveMax without curve does not select a curve mode. Fields are then read in
        // place, so an omitted key keeps what value already held.
        value.mode = node.Has("curve") ? (node.Has("curveMax") ? RangedMode::CurveRange : RangedMode::Curve)
                                       : (node.Has("max") ? RangedMode::Range : RangedMode::Constant);
        // Read after the inference so that an explicit mode wins over the one the keys imply.
        if (const ContentNode* mode = node.Find("mode"))
            Serializer<RangedMode>::Read(value.mode, *mode, context);
        if (const ContentNode* min = node.Find("min")) detail::ReadFloat(*min, context, value.min);
        if (const ContentNode* max = node.Find("max")) detail::ReadFloat(*max, context, value.max);
        if (const ContentNode* curve = node.Find("curve")) {
            Serializer<AnimationCurve>::Read(value.curve, *curve, context);
        }
        if (const ContentNode* curve = node.Find("curveMax")) {
            Serializer<AnimationCurve>::Read(value.curveMax, *curve, context);
        }
        if (const ContentNode* scale = node.Find("scale")) detail::ReadFloat(*scale, context, value.scale);
        ReadUnknownKeys(node, context, "mode, min, max, curve, curveMax or scale");
    } else {
        context.Error(node, "expected a number, [min, max] or a map");
    }
}

// Box carries only min, so a boxed range or curve comes back as a constant. On failure value is
// untouched.
bool Serializer<RangedValue>::Unbox(RangedValue& value, const Value& box) {
    float constant = 0.0f;
    if (!Serializer<float>::Unbox(constant, box)) return false;
    value = RangedValue(constant);
    return true;
}

void Serializer<RangedColor>::Read(RangedColor& value, const ContentNode& node, LoadContext& context) {
    // A colour may itself be written as a list, so a range is a list of two lists.
    if (node.IsList() && node.Size() == 2 && (!node[0].IsScalar() || node[0].Text().starts_with('#'))) {
        // Reached when the first element is a list, a map or text starting with '#'. Two plain
        // numbers go to ReadColor in the last branch instead. Both ends must parse before value
        // changes.
        Color low, high;
        if (detail::ReadColor(node[0], context, low) && detail::ReadColor(node[1], context, high)) {
            value = RangedColor::Between(low, high);
        }
    } else if (node.IsMap() &&
               (node.Has("min") || node.Has("max") || node.Has("mode") || node.Has("gradient"))) {
        // Only maps with one of the four tested keys get here; other maps are handed to ReadColor
        // as a single colour. As with numbers, the mode is inferred first and an explicit one
        // overrides it.
        value.mode = node.Has("gradient")
                         ? (node.Has("gradientMax") ? RangedMode::CurveRange : RangedMode::Curve)
                         : (node.Has("max") ? RangedMode::Range : RangedMode::Constant);
        if (const ContentNode* mode = node.Find("mode"))
            Serializer<RangedMode>::Read(value.mode, *mode, context);
        if (const ContentNode* min = node.Find("min")) detail::ReadColor(*min, context, value.min);
        if (const ContentNode* max = node.Find("max")) detail::ReadColor(*max, context, value.max);
        if (const ContentNode* gradient = node.Find("gradient")) {
            Serializer<Gradient>::Read(value.gradient, *gradient, context);
        }
        if (const ContentNode* gradient = node.Find("gradientMax")) {
            Serializer<Gradient>::Read(value.gradientMax, *gradient, context);
        }
        ReadUnknownKeys(node, context, "mode, min, max, gradient or gradientMax");
    } else {
        Color constant;
        if (detail::ReadColor(node, context, constant)) value = RangedColor(constant);
    }
}

// Accepts only a box holding a Color; the comma expression assigns and then returns true.
bool Serializer<RangedColor>::Unbox(RangedColor& value, const Value& box) {
    if (const Color* c = box.As<Color>()) return value = RangedColor(*c), true;
    return false;
}

}  // namespace engine
