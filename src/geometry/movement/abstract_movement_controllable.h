// A target that path movers drive: it decides how a position and a rotation are applied.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/object/component.h"

class AbstractMovementControllable : public engine::Component {
public:
    static void Describe(engine::Type<AbstractMovementControllable>& type);
    virtual void SetPosition(const engine::Vector3& position) = 0;
    virtual void SetRotation(const engine::Quaternion& rotation) = 0;
};
