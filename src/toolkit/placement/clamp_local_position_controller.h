// Keeps an object's local position inside a box, at the end of every frame.
#pragma once

#include "engine/object/component.h"

class ClampLocalPositionController : public engine::Component {
public:
    static void Describe(engine::Type<ClampLocalPositionController>& type);

    engine::Ref<engine::Transform> Transform;
    engine::Vector2 XRange{-1.0f, 1.0f};
    engine::Vector2 YRange{-1.0f, 1.0f};
    engine::Vector2 ZRange{-1.0f, 1.0f};

private:
    void AuthoringReset() override;
    void EndOfFrame() override;
};
