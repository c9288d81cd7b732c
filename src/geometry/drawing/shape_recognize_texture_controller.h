// ShapeRecognizeTextureController: rasterises the drawn strokes into a small square grid and scores the grid
// against reference shapes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/render/texture.h"
#include "geometry/drawing/shape_recognize_data_so.h"
#include "geometry/drawing/shape_recognize_input_controller.h"

class ShapeRecognizeTextureController : public engine::Component {
public:
    static void Describe(engine::Type<ShapeRecognizeTextureController>& type);

    // Listeners of the input's events.
    void OnClear();
    void OnStrokeFinished(bool isNewShape);
    void OnStrokeCalculate();

    // Scales a copy of the stored strokes into the grid (aspect kept) and draws them as thick lines.
    void ProcessStrokes();
    void UpdatePixelArray(bool isNewShape);
    void UpdateTexture();
    void SetPixel(int x, int y);
    // All octants, both ends included.
    void BresenhamLine(int x, int y, int x2, int y2);

    engine::Ref<ShapeRecognizeInputController> InputController;
    bool UseCenterOnTexture = false;
    int TextureSize = 16;  // cells per side
    int PixelPadding = 2;  // 1 sets single cells; any other value stamps the 13-cell brush
    bool UseTexture = true;
    float TruePositiveMeasure = 1.0f;
    float FalsePositiveMeasure = -0.5f;
    float FalseNegativeMeasure = -0.5f;
    float TrueNegativeMeasure = 0.0f;
    float QuitMeasureThresholdPercentage = -0.2f;
    float FinalMeasureThreshold = 0.5f;
    bool LogAllMeasurements = true;
    bool LogProcessingTime = true;
    std::vector<engine::Ref<ShapeRecognizeDataSO>> DataSOList;
    engine::SceneEvent<> OnTextureUpdated;
    engine::SceneEvent<std::string> OnMeasureFinishSuccess;  // the shape's name
    engine::SceneEvent<> OnMeasureFinishFail;
    engine::Ref<engine::Texture2D> Texture;
    static constexpr std::array<engine::Vector2Int, 13> PixelPaddingArray{{{0, 0},
                                                                           {0, 1},
                                                                           {0, -1},
                                                                           {0, 2},
                                                                           {0, -2},
                                                                           {1, 0},
                                                                           {-1, 0},
                                                                           {2, 0},
                                                                           {-2, 0},
                                                                           {1, 1},
                                                                           {1, -1},
                                                                           {-1, 1},
                                                                           {-1, -1}}};
    engine::Vector2 CurrentMin{0.0f};
    engine::Vector2 CurrentMax{0.0f};
    std::vector<uint8_t> CurrentPixels;  // cell (x, y) is entry x + y * TextureSize

    const std::vector<std::vector<engine::Vector2>>& Strokes() const { return _currentStrokeList; }

private:
    void Started() override;
    void Destroyed() override;
    // The score of one reference against the grid; 0 when either cannot be compared.
    float Measure(const ShapeRecognizeDataSO& shape) const;
    void MeasureAll();

    std::vector<std::vector<engine::Vector2>> _currentStrokeList;  // in screen pixels
};
