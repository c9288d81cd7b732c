// Gradient authoring tools: a gradient list that can be reversed, sorted by hue and rendered into an image,
// its preview settings, and a scene grid of line renderers that shows a list.
#pragma once

#include <string>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/render/texture.h"

class CustomGradientData : public engine::DataAsset {
public:
    static void Describe(engine::Type<CustomGradientData>& type);

    // Reverses every gradient that falls in hue, so each starts at its lower hue.
    void ReverseGradientsToLowerHue();
    // Reverses every gradient that rises from a hue above 0.
    void ReverseGradientsToHigherHue();
    void SortGradientsByLowestHue();
    void SortGradientsByHighestHue();
    // Builds the image and releases it; the game keeps no file.
    void SaveGradientsAsTexture();
    // One band of TextureHeightPerGradient rows per gradient from the bottom, black padding between, and
    // with ExportColorsRightFromTextures a square per colour key to the right. A world asset the caller
    // releases; null without gradients.
    engine::Texture2D* BuildGradientsTexture() const;

    std::vector<engine::Gradient> Gradients;
    int TextureWidth = 512;
    int TextureHeightPerGradient = 32;
    int TexturePaddingBetweenGradients = 8;
    bool ExportColorsRightFromTextures = false;
};

// The preview grid's settings, found in the content as "resources/CustomGradientPreviewData.yaml".
class CustomGradientPreviewData : public engine::DataAsset {
public:
    static void Describe(engine::Type<CustomGradientPreviewData>& type);
    static constexpr const char* kResourcePath = "resources/CustomGradientPreviewData.yaml";

    // The held settings, loaded on first need; null when the content has none.
    static CustomGradientPreviewData* Instance();
    // Forgets the held settings.
    static void Unload();

    engine::Ref<engine::GameObject> GradientPreviewPrefab;  // carries a line renderer
    engine::Vector2 Spacing{1.5f, 1.5f};
};

// Shows gradients as a grid of lines, first row at the top, and frames them with the main camera.
class CustomGradientLRDisplay : public engine::Component {
public:
    static void Describe(engine::Type<CustomGradientLRDisplay>& type);
    // The stored instance, else the first in the scene, else a new object carrying one.
    static CustomGradientLRDisplay* Instance();

    void PreviewGradientsInScene(const std::vector<engine::Gradient>& gradients);
    // Destroys the display's own object.
    void ClearPreview();

private:
    void Destroyed() override;
};
