// Slows the Zorbel player's run animation as it grows.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Animator;
}
class ZorbelPlayerSizeController;

class ZorbelPlayerSizeAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelPlayerSizeAnimationController>& type);

    // The animation speed across the range at the normalized size.
    void OnSizeNormalizedChanged(float sizeNormalized);

private:
    void Started() override;

    engine::Ref<ZorbelPlayerSizeController> _sizeController;
    engine::Ref<engine::Animator> _animator;
    std::string _speedParameter = "Speed";
    engine::Vector2 _animationSpeedRange{2.0f, 0.5f};
};
