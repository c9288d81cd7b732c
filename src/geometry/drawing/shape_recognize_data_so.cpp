#include "geometry/drawing/shape_recognize_data_so.h"

#include <algorithm>

DESCRIBE(ShapeRecognizeDataSO, engine::DataAsset) {
    FIELDS(Name, Pixels, PixelCount);
    OPERATIONS(CalculateCount);
    AUTHOR(CalculateCount);
}

void ShapeRecognizeDataSO::CalculateCount() {
    PixelCount =
        static_cast<int>(std::count_if(Pixels.begin(), Pixels.end(), [](uint8_t p) { return p != 0; }));
}
