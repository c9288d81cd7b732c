// A test harness for sprite geometry: debug-interface buttons that draw a sprite's triangles, nudge its
// geometry in pixels, or replace it with a four-triangle pattern.
#pragma once

#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/sprite_renderer.h"

class SpriteMeshOverride : public engine::Component {
public:
    static void Describe(engine::Type<SpriteMeshOverride>& type);

    // Logs the sprite's bounds and rectangles as errors, then every vertex and triangle index.
    void Mesh();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Rect buttonPos1;  // from the screen's top left, in pixels
    engine::Rect buttonPos2;

private:
    void Started() override;
    void DrawGui(engine::Gui& gui) override;

    void DrawDebug();
    void PerformOverrideGeometry();
    void Pat3();
};
