// An onlooker at the end of an Oskary level: idles with a random look, then cheers or groans at the slash.
#pragma once

#include <vector>

#include "engine/object/component.h"

class EnableRandomObject;
class PlayRandomAnimation;

class OskaryEndCharacterController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryEndCharacterController>& type);

    // Idles again and draws new random looks.
    void ResetState();
    void SetReactionPositive();
    void SetReactionNegative();

private:
    engine::Ref<PlayRandomAnimation> _randomAnimationInitial;
    engine::Ref<PlayRandomAnimation> _randomAnimationPositive;
    engine::Ref<PlayRandomAnimation> _randomAnimationNegative;
    std::vector<engine::Ref<EnableRandomObject>> _enableRandomObjectList;
};
