/*
 * Reads animation curves and gradients from the several shapes content may use for them. Each
 * reader picks the shape by the node's kind, gathers keys in local vectors through the detail
 * readers, and hands them to the value near the end. A malformed key is reported to the
 * LoadContext and ends the read before the value is touched.
 */
#include "engine/reflect/math_serializers.h"

namespace engine {

void Serializer<AnimationCurve>::Read(AnimationCurve& value, const ContentNode& node, LoadContext& context) {
    if (node.IsNull()) {
        value = AnimationCurve();
        return;
    }
    if (node.IsMap() && node.Size() == 1) {
        const auto& [kind, arguments] = node.Entries()[0];
        // Looked up only to mark the key as read, so UnreadEntries will not list it.
        node.Find(kind);
        float a[4] = {};
        // A map with another key falls through to the general error below, as it is not a list.
        if (kind == "linear" || kind == "easeInOut") {
            if (!detail::ReadFloats(arguments, context, a, 4, "numbers: t0, v0, t1, v1")) return;
            value = kind == "linear" ? AnimationCurve::Linear(a[0], a[1], a[2], a[3])
                                     : AnimationCurve::EaseInOut(a[0], a[1], a[2], a[3]);
            return;
        }
        if (kind == "constant") {
            if (!detail::ReadFloats(arguments, context, a, 3, "numbers: t0, t1, value")) return;
            value = AnimationCurve::Constant(a[0], a[1], a[2]);
            return;
        }
    }
    if (!node.IsList()) {
        context.Error(node,
                      "expected a curve: a list of keys, or {linear|easeInOut: [t0, v0, t1, v1]}, "
                      "or {constant: [t0, t1, v]}");
        return;
    }
    std::vector<Keyframe> keys;
    std::vector<bool> explicitTangents;
    for (const ContentNode& key : node.Items()) {
        float k[4] = {};
        // Anything but a list counts as 0 numbers and so fails the same length check.
        const size_t count = key.IsList() ? key.Size() : 0;
        if (count != 2 && count != 4) {
            context.Error(key, "a key is [time, value] or [time, value, inTangent, outTangent]");
            return;
        }
        if (!detail::ReadFloats(key, context, k, count, "numbers")) return;
        keys.push_back({k[0], k[1], k[2], k[3]});
        // Remembers which keys wrote their tangents, since a written 0 looks just like the 0 that
        // fills a short key.
        explicitTangents.push_back(count == 4);
    }
    // Two-number keys join their neighbours with straight lines.
    for (size_t i = 0; i < keys.size(); ++i) {
        // Written tangents stay as they are, even next to a two-number key.
        if (explicitTangents[i]) continue;
        auto slope = [&](size_t a, size_t b) {
            const float dt = keys[b].time - keys[a].time;
            // Two keys at the same time, or in falling order, get a flat slope instead of a
            // division by zero or a backward one.
            return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
        };
        // For [0, 0], [0.5, 1.2], [1, 1] the slopes are 2.4 and -0.4, so the middle key gets 2.4
        // in and -0.4 out. The outer sides of the first and last key stay 0.
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    }
    value = AnimationCurve(std::move(keys));
}

void Serializer<Gradient>::Read(Gradient& value, const ContentNode& node, LoadContext& context) {
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientMode mode = GradientMode::Blend;
    if (node.IsList()) {
        const size_t count = node.Size();
        for (size_t i = 0; i < count; ++i) {
            Color c;
            if (!detail::ReadColor(node[i], context, c)) return;
            // Three colours land at 0, 0.5 and 1. A single one goes to 0, which avoids dividing by
            // zero.
            const float t = count > 1 ? float(i) / float(count - 1) : 0.0f;
            colors.push_back({c, t});
            // In the list form each colour's own alpha also makes an alpha key; in the map form
            // alpha keys come from `alphas`.
            alphas.push_back({c.a, t});
        }
    } else if (node.IsMap()) {
        auto readPairs = [&](const char* key, auto&& add) {
            const ContentNode* list = node.Find(key);
            // A missing list is no error: its keys stay empty and get the defaults below.
            if (!list) return true;
            for (const ContentNode& pair : list->Items()) {
                if (!pair.IsList() || pair.Size() != 2) {
                    context.Error(pair, fmt::format("each of {} is [value, time]", key));
                    return false;
                }
                if (!add(pair)) return false;
            }
            return true;
        };
        // The && stops at the first bad pair, so `alphas` is not read after an error in `colors`.
        const bool ok =
            readPairs(
                "colors",
                [&](const ContentNode& pair) {
                    Color c;
                    float t = 0;
                    if (!detail::ReadColor(pair[0], context, c) || !detail::ReadFloat(pair[1], context, t))
                        return false;
                    colors.push_back({c, t});
                    return true;
                }) &&
            readPairs("alphas", [&](const ContentNode& pair) {
                float a = 1;
                float t = 0;
                if (!detail::ReadFloat(pair[0], context, a) || !detail::ReadFloat(pair[1], context, t))
                    return false;
                alphas.push_back({a, t});
                return true;
            });
        if (!ok) return;
        if (const ContentNode* m = node.Find("mode")) Serializer<GradientMode>::Read(mode, *m, context);
        // Must follow the lookups of all three known keys, or they would be reported too. An
        // unknown key is an error, but the known ones still apply.
        for (const auto* unread : node.UnreadEntries()) {
            context.Error(unread->second, "a gradient has colors, alphas and mode, not " + unread->first);
        }
    } else {
        context.Error(node, "expected a gradient: a list of colours or {colors, alphas, mode}");
        return;
    }
    // Each default covers the full range, so a gradient with only `alphas` is white that fades,
    // and one with only `colors` is opaque.
    if (colors.empty()) colors = {{kWhite, 0.0f}, {kWhite, 1.0f}};
    if (alphas.empty()) alphas = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    try {
        value.SetKeys(std::move(colors), std::move(alphas));
        value.SetMode(mode);
    } catch (const std::invalid_argument& e) {
        // Turns a refusal of the keys into a load error with a place. The mode is set after the
        // keys, so it is left alone in that case.
        context.Error(node, e.what());
    }
}

}  // namespace engine
