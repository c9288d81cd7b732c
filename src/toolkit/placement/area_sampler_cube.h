// Draws random points in an axis-aligned box around its transform.
#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"

// The transform's rotation and scale are not applied.
class AreaSamplerCube : public engine::Component {
public:
    static void Describe(engine::Type<AreaSamplerCube>& type);

    engine::Vector3 GetRandomPosition();

    engine::Ref<engine::Transform> Transform;
    engine::Vector3 Size{1.0f, 0.0f, 1.0f};
    engine::Color WireColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color FullColor{0.0f, 1.0f, 0.0f, 0.5f};

private:
    void AuthoringReset() override;
    // A solid box in FullColor and a wire box in WireColor, of size Size around the transform.
    void DrawOverlaySelected(engine::Overlay& overlay) override;
};
