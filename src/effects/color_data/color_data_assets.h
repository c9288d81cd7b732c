// Colour themes: the base of every theme asset, the Crendle theme, and the list of themes by level index.
#pragma once

#include <memory>
#include <vector>

#include "effects/color_data/material_color_records.h"
#include "engine/math/gradient.h"
#include "engine/object/asset.h"
#include "engine/ref/ref.h"
#include "engine/reflect/shared_record_serializer.h"

// The base of every theme; its authoring commands go through the scene's ColorRuntimeManager and do nothing
// without one.
class ColorDataBaseSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<ColorDataBaseSO>& type);
    // Reads the scene's present colours into this theme.
    void CacheColorsFromScene();
    // Makes this theme the current one, forced.
    void SetColorsToColorManagerCurrentColorData();
};

// The Crendle mini-game's fixed colour set.
struct ColorData_Crendle {
    static void Describe(engine::Type<ColorData_Crendle>& type);

    engine::Gradient BackgroundGradient;
    ColorDataStandardShader CDSS_Ball;
    ColorDataStandardShader CDSS_Cannon;
    engine::Color CannonTopUnlitColor = engine::kWhite;
    engine::Color FloorTrackColor = engine::kWhite;
    // Held by pointer: a theme copied by ColorData::DeepCopy shares these two with its source.
    std::shared_ptr<ColorDataStandardShader> CDSS_Glass = std::make_shared<ColorDataStandardShader>();
    std::shared_ptr<ColorDataStandardShader> CDSS_Ring = std::make_shared<ColorDataStandardShader>();
    engine::Color UIColor = engine::kWhite;
    engine::Gradient BlinkMultiplyTextureGradient;
};

// The editor's working copy of a Crendle theme, with the same fields.
struct ColorData : ColorData_Crendle {
    static void Describe(engine::Type<ColorData>& type);
    // Gradients and the ball and cannon records copied; the glass and ring records shared.
    ColorData_Crendle DeepCopy() const;
};

class ColorDataSO_Crendle : public ColorDataBaseSO {
public:
    static void Describe(engine::Type<ColorDataSO_Crendle>& type);
    ColorData_Crendle ColorData;
};

class ColorDataSO : public ColorDataBaseSO {
public:
    static void Describe(engine::Type<ColorDataSO>& type);
    // ColorDataCrendle's theme becomes a deep copy of ColorData.
    void Apply();

    engine::Ref<ColorDataSO_Crendle> ColorDataCrendle;
    ::ColorData ColorData;
};

// The themes in level order, and the one for bonus levels.
class ColorDataManager : public engine::DataAsset {
public:
    static void Describe(engine::Type<ColorDataManager>& type);
    // Each theme serves colorDataPerLevelsCount consecutive levels and the list repeats; with bonus
    // colouring, bonus levels get ColorDataSOForBonusLevel and drop out of the count. Null for an empty list.
    // A divisor of 0 gives a quotient of 0.
    ColorDataBaseSO* GetColorDataForLevelIndex(int index, bool isBonusLevel, bool useBonusLevelColoring,
                                               int colorDataPerLevelsCount) const;

    engine::Ref<ColorDataBaseSO> ColorDataSOForBonusLevel;
    std::vector<engine::Ref<ColorDataBaseSO>> ColorDataSOList;
};

// A plain list of colours for designers.
class ColorPaletteDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<ColorPaletteDataSO>& type);
    std::vector<engine::Color> Colors{engine::kWhite};
};
