// DrawOnCylinder: the player draws with the pointer on a mesh, stamping a brush into the mesh's render
// texture where the pointer's ray hits, with an optional tool that follows the pointer.
#pragma once

#include <memory>

#include "core/events/safe_event.h"
#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

class DrawOnCylinder : public engine::Component {
public:
    static void Describe(engine::Type<DrawOnCylinder>& type);

    // Fills the drawing with ClearColor; nothing while there is no render texture.
    void ClearTexture();
    // The tool is tinted with half the colour, alpha included.
    void SetPaintColor(const engine::Color& c);
    // Turning painting off hides the tool, wipes the drawing and arms OnDidStartToDraw again.
    void SetCanPaint(bool value);
    // One stamp at a texture coordinate; nothing while there is no render texture.
    void PaintAt(const engine::Vector2& uv);
    // PaintColor, or the hue of this moment when UseHueColor.
    engine::Color StampColor() const;

    const std::shared_ptr<engine::RenderTexture>& RT() const { return _rt; }

    bool CanPaint = true;
    engine::Color PaintColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color ClearColor = engine::kWhite;
    int Resolution = 1024;
    engine::Ref<engine::Texture> BrushTexture;
    engine::Ref<engine::Material> RTMaterial;
    float BrushScale = 1.0f;
    bool ShouldWrapUV = true;    // wrap around u, the way round the cylinder
    bool ShouldRepeatY = false;  // cover all of v
    engine::Ref<engine::Material> RTMeshMaterial;
    bool UseHueColor = false;
    engine::Color HueColorSatVal = engine::kWhite;  // supplies saturation and value
    float HueColorPeriod = 2.0f;                    // seconds of real time per hue cycle
    engine::LayerMask DrawingLayerMask;
    bool DisplayTool = false;
    engine::Ref<engine::Transform> ToolTransform;
    engine::Ref<engine::GameObject> ToolObject;
    engine::Ref<engine::Material> ToolMaterial;
    bool DidStartToDraw = false;
    SafeEvent<> OnDidStartToDraw;

private:
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Tick() override;
    void CreateTexture();

    std::shared_ptr<engine::RenderTexture> _rt;
    bool _started = false;
};
