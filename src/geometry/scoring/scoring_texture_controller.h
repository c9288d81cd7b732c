// ScoringTextureController: a strip of scoring bands repeating along one axis, answering which band lies at
// a position.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

class ScoringTextureController : public engine::Component {
public:
    // One band: its relative length, value, label and colour.
    struct ScoringTextureData {
        static void Describe(engine::Type<ScoringTextureData>& type);
        int Quants = 8;
        float Value = 10.0f;
        std::string DisplayText;
        engine::Color Color = engine::kWhite;
    };

    static void Describe(engine::Type<ScoringTextureController>& type);

    // The stored controller, else the first in the scene.
    static ScoringTextureController* Instance();

    // The value of the band at a position; 0, with an error, when no band holds it.
    float GetValueForPosition(float position) const;
    // The band at a position with its colour, value, text and extent along the axis. Without a matching
    // band, the first band's look with limits (0, 0); an empty band list is an error.
    void GetScoringSectionDataForPosition(float position, engine::Color& c, float& scoringFactor,
                                          std::string& displayText, engine::Vector2& limits) const;

    float ValueUnits = 20.0f;  // length of the value part of one period
    float EmptyUnits = 20.0f;  // length of the empty part
    // The strip's authoring preview.
    engine::Ref<engine::Transform> TestSamplingTransform;
    bool IsHorizontal = true;
    int TotalSizeQuantIndepedent = 512;
    int PixelsPerQuant = 32;
    bool UseSavePanelForPath = false;
    engine::Ref<engine::Texture> ScoringTexture;
    engine::Ref<engine::Transform> TextRootTransform;
    engine::Ref<engine::GameObject> FontPrefab;
    engine::Ref<engine::GameObject> PreviewCanvasScaler;
    engine::Ref<engine::RawImage> RawImage;
    std::vector<ScoringTextureData> ScoringTextureDataList;
    std::vector<ScoringTextureData> EmptyDataList;

private:
    void Created() override;

    struct Found {
        const std::vector<ScoringTextureData>* bands = nullptr;
        int index = -1;  // -1: no band holds the position
        engine::Vector2 limits{0.0f};
    };
    Found Find(float position) const;
};
