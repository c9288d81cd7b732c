// A Zorbel polarity zone: the player that touches it attracts or repels pieces until the next zone.
#pragma once

#include "engine/object/component.h"

class ZorbelPolarityZoneController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelPolarityZoneController>& type);

private:
    void TriggerEntered(engine::Collider& other) override;

    bool _setToPositiveValue = true;
};
