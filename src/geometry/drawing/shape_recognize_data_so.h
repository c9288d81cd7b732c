// ShapeRecognizeDataSO: one reference shape, a grid of set and empty cells with its name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/asset.h"

class ShapeRecognizeDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<ShapeRecognizeDataSO>& type);

    // PixelCount = the number of non-zero cells.
    void CalculateCount();
    // The asset's own object name, as opposed to the shape's Name.
    const std::string& FileName() const { return engine::Asset::Name(); }

    std::string Name;             // the shape's name as reported
    std::vector<uint8_t> Pixels;  // one per grid cell in the grid's order: 1 set, 0 empty
    int PixelCount = 0;           // set cells, stored with the asset
};
