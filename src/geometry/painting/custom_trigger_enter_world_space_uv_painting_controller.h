// Stamps a texture once onto the painted surface of a body that enters this object's trigger.
#pragma once

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/texture.h"

class WorldSpaceUVPaintingController;

class CustomTriggerEnterWorldSpaceUVPaintingController : public engine::Component {
public:
    static void Describe(engine::Type<CustomTriggerEnterWorldSpaceUVPaintingController>& type);

    // Stamps on the surface met at the last contact; nothing before one.
    void Execute();

    const engine::Ref<WorldSpaceUVPaintingController>& Surface() const { return _customUvPaintingController; }

private:
    void AuthoringReset() override;
    void TriggerEntered(engine::Collider& other) override;
    void DrawOverlay(engine::Overlay& overlay) override;

    bool _executeOnTriggerEnter = true;
    float _radius = 1.0f;  // texture-coordinate units on both axes
    engine::Ref<engine::Texture> _texture;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<WorldSpaceUVPaintingController> _customUvPaintingController;
};
