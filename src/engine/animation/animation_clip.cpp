/*
 * Works out how long a clip plays: a positive length wins, else the latest final key among its
 * curves, and 0 without keys.
 */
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

}  // namespace engine
