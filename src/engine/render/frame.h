// The plain description of what to draw in one frame: cameras with their items, lights and settings.
// Pointers in it are borrowed for the call that draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };
ENUM_NAMES(ClearMode, Sky, SolidColor, DepthOnly, Nothing)
enum class FogMode { Linear, Exponential, ExponentialSquared };
ENUM_NAMES(FogMode, Linear, Exponential, ExponentialSquared)

// Ambient light, fog and the sky of one camera's frame.
struct FrameSettings {
    static void Describe(Type<FrameSettings>& type);

    Color ambientSky{0.75f, 0.8f, 0.9f, 1.0f};
    Color ambientEquator{0.55f, 0.55f, 0.6f, 1.0f};
    Color ambientGround{0.35f, 0.32f, 0.3f, 1.0f};
    bool fog = false;
    Color fogColor{0.7f, 0.8f, 0.95f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.02f;
    float fogStart = 10.0f;  // linear fog, world units from the camera
    float fogEnd = 60.0f;
    Color skyTop{0.35f, 0.55f, 0.9f, 1.0f};
    Color skyHorizon{0.8f, 0.88f, 0.95f, 1.0f};
    Color skyBottom{0.6f, 0.62f, 0.65f, 1.0f};
};

struct DirectionalLight {
    bool enabled = true;
    Vector3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels
    Color color = kWhite;
    float intensity = 1.0f;
    float shadowStrength = 0.6f;   // 0 no shadow, 1 only ambient in the shadow
    float shadowSoftness = 1.0f;   // filter radius in shadow-map texels
    float shadowDistance = 30.0f;  // shadows fall only within this distance of the camera
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int submesh = 0;
    Matrix4 world{1.0f};
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // Among transparent items of one queue, lower orders draw first, whatever their distance.
    int sortingOrder = 0;
};

struct Line {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    Color color = kWhite;
};

struct CameraFrame {
    Matrix4 cameraToWorld{1.0f};  // the camera looks along its +z, y up
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    // Narrower viewports widen the view vertically to keep the width this aspect shows; 0 never does.
    float fitWidthAspect = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Vector4 viewport{0.0f, 0.0f, 1.0f,
                     1.0f};              // x, y, width, height as fractions of the target from bottom left
    float depth = 0.0f;                  // cameras draw from the lowest depth up
    uint32_t cullingMask = 0xffffffffu;  // bit n lets items of layer n through
    ClearMode clear = ClearMode::Sky;
    Color background = kBlack;
    RenderTexture* target = nullptr;       // null: the window
    std::vector<const Material*> effects;  // full-screen passes applied in order after drawing
    // Set when image effects rework the camera's picture: the camera draws into `image` (after the material
    // passes), with the depth pictures `depthTextures` asks for, and this writes `target` from it. Only a
    // renderer that draws pixels calls it.
    std::function<void(RenderTexture& image)> imageEffects;
    int depthTextures = 0;  // kCameraDepthTexture | kCameraDepthNormalsTexture
    FrameSettings settings;
    DirectionalLight light;
    std::vector<DrawItem> items;
    std::vector<Line> lines;
};

struct Frame {
    std::vector<CameraFrame> cameras;
    // Drawn after every camera, in list order, without depth; world matrices are in window pixels from the
    // bottom left.
    std::vector<DrawItem> overlay;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // visible[c][i]: item i of camera c passed the frustum and the culling mask.
    std::vector<std::vector<bool>> visible;
};

}  // namespace engine
