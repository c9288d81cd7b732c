// The settings for baking a static cubemap rendered from a chosen place; the bake itself is an editing tool
// outside the game.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/texture.h"

class BakeStaticCubemap : public engine::Component {
public:
    // The value is the sample count.
    enum class AntialiasingType { None = 0, AA_2 = 2, AA_4 = 4, AA_8 = 8 };
    FRIEND_ENUM_NAMES(AntialiasingType, None, AA_2, AA_4, AA_8)
    enum class CubemapFilter { Point, Bilinear, Trilinear };
    FRIEND_ENUM_NAMES(CubemapFilter, Point, Bilinear, Trilinear)

    static void Describe(engine::Type<BakeStaticCubemap>& type);

    engine::Ref<engine::Transform> RenderPosition;
    engine::Ref<engine::Texture> Cubemap;
    int CubemapSize = 256;
    int CameraDepth = 24;
    engine::LayerMask CameraLayerMask;
    engine::Color CameraBackgroundColor = engine::kBlack;
    float CameraNearPlane = 0.1f;
    float CameraFarPlane = 2500.0f;
    bool CameraUseOcclusion = true;
    bool CameraHDR = false;
    CubemapFilter CubemapFilterMode = CubemapFilter::Trilinear;
    AntialiasingType AntiAliasing = AntialiasingType::AA_4;
    bool CreateIndividualImages = false;
    bool ShouldRotateOriginal = true;
};
