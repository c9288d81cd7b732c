// The swordsman's slashes: a horizontal one over the run on the top layer, a vertical one on both layers,
// and letting the top layer go.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"

namespace engine {
class Animator;
}

class OskaryPlayerAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryPlayerAnimationController>& type);

    // Each plays a state drawn at random from its list; an empty list plays nothing.
    void SlashHorizontal();
    void SlashVertical();
    void DisableTopLayerOverride();

private:
    engine::Ref<engine::Animator> _animator;
    int _topLayerIndex = 0;
    std::vector<std::string> _slashHorizontalStateNameList;
    std::vector<std::string> _slashVerticalStateNameList;
};
