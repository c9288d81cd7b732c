#include "engine/animation/animation_clip.h"

namespace engine {

DESCRIBE_RECORD(ClipCurve) { FIELDS(path, property, curve); }

DESCRIBE(AnimationClip, DataAsset) { FIELDS(length, loop, curves); }

float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const ClipCurve& c : curves) {
        if (!c.curve.Keys().empty()) last = std::max(last, c.curve.Keys().back().time);
    }
    return last;
}

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    for (ClipCurve& c : curves) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

}  // namespace engine
