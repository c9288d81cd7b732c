// Lets the swordsman's scene events mow every grass patch he stands in.
#pragma once

#include "engine/object/component.h"

class OskaryPlayerGrassController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryPlayerGrassController>& type);

    void Execute();
};
