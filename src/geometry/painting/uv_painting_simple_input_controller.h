// Paints where the pointer touches a painted mesh while held, and clears on the secondary button: a harness
// for trying a painter by hand.
#pragma once

#include <optional>

#include "engine/object/component.h"

class UVPaintingController;

class UVPaintingSimpleInputController : public engine::Component {
public:
    static void Describe(engine::Type<UVPaintingSimpleInputController>& type);

    engine::Ref<::UVPaintingController> UVPaintingController;

private:
    void Tick() override;
};

// The texture coordinate of the mesh of `object` at the world point `point` on its surface; empty when the
// object has no mesh with texture coordinates or no triangle holds the point.
std::optional<engine::Vector2> TextureCoordinateAt(const engine::GameObject& object,
                                                   const engine::Vector3& point);
