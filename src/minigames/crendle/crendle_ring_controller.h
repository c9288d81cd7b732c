// Turns Crendle's glass ring by the horizontal drag: a degree per unit of the input's value.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class HorizontalPositionInput;

class CrendleRingController : public engine::Component {
public:
    static void Describe(engine::Type<CrendleRingController>& type);

    engine::Ref<HorizontalPositionInput> Input;
    float LastValue = 0.0f;
    engine::Ref<engine::Transform> TransformToRotate;

private:
    void LateTick() override;
};
