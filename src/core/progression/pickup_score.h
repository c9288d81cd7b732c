// Score pickups: the amount a pickup is worth.
#pragma once

#include "engine/object/component.h"

class PickupScoreComponent : public engine::Component {
public:
    static void Describe(engine::Type<PickupScoreComponent>& type);

    int ScoreAmount = 10;
};
