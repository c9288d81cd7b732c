// Curves over a hierarchy's transforms and over named float properties of its components, with a length.
#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/object/asset.h"
#include "engine/reflect/math_serializers.h"

namespace engine {

// One animated number. `path` names a descendant of the animated object ("Arm/Hand"; empty for the object
// itself). `property` is one of localPosition.x|y|z, localEulerAngles.x|y|z (degrees),
// localRotation.x|y|z|w, localScale.x|y|z, or "Type.name": a float field of a component of that type, a
// channel the component names itself (a blend shape: "SkinnedMeshRenderer.blendShape.Smile"), or a float of
// a renderer's first material ("MeshRenderer.material._Glossiness").
struct ClipCurve {
    static void Describe(Type<ClipCurve>& type);
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public DataAsset {
public:
    static void Describe(Type<AnimationClip>& type);

    // Seconds; when not set, the last key's time.
    float Length() const;
    void SetLength(float seconds) { length = seconds; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    const std::vector<ClipCurve>& Curves() const { return curves; }

    float length = 0.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
};

}  // namespace engine
