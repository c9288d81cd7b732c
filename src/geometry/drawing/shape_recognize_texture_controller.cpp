/*
 * Turns drawn strokes into a score for each reference shape. The input's events drive it: a
 * finished stroke is stored in pixels, and the calculate event redraws the stored strokes into a
 * square grid of zeros and ones, copies the grid into a texture and compares it cell by cell with
 * the references, ending in a success or a failure event. Drawing, display and scoring share the
 * grid CurrentPixels, so it has to be drawn before it is shown or scored.
 */
#include "geometry/drawing/shape_recognize_texture_controller.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/math/numbers.h"
#include "engine/world/world.h"

using engine::Vector2;

DESCRIBE(ShapeRecognizeTextureController, engine::Component) {
    FIELDS(InputController, UseCenterOnTexture, TextureSize, PixelPadding, UseTexture, TruePositiveMeasure,
           FalsePositiveMeasure, FalseNegativeMeasure, TrueNegativeMeasure, QuitMeasureThresholdPercentage,
           FinalMeasureThreshold, LogAllMeasurements, LogProcessingTime, DataSOList, OnTextureUpdated,
           OnMeasureFinishSuccess, OnMeasureFinishFail, Texture, CurrentMin, CurrentMax, CurrentPixels,
           _currentStrokeList);
    OPERATIONS(OnClear, OnStrokeFinished, OnStrokeCalculate, ProcessStrokes, UpdateTexture);
}

// InputController must be set by now, since its three events are what drives this component.
void ShapeRecognizeTextureController::Started() {
    InputController->OnClear.AddListener(this, &ShapeRecognizeTextureController::OnClear);
    InputController->OnStrokeFinished.AddListener(this, &ShapeRecognizeTextureController::OnStrokeFinished);
    InputController->OnStrokeCalculate.AddListener(this, &ShapeRecognizeTextureController::OnStrokeCalculate);
}

// UpdateTexture creates the image at run time and this component owns it, so whatever Texture
// still holds is destroyed here.
void ShapeRecognizeTextureController::Destroyed() {
    if (Texture) engine::Destroy(Texture.Get());
}

// Only the grid and its image are emptied. The stored strokes stay until a stroke that starts a
// new shape replaces them.
void ShapeRecognizeTextureController::OnClear() {
    UpdatePixelArray(true);
    UpdateTexture();
}

// Refusing short strokes keeps each stored stroke at two points or more, which lets ProcessStrokes
// read the first point of the first stroke without a check.
void ShapeRecognizeTextureController::OnStrokeFinished(bool isNewShape) {
    const auto& stroke = InputController->CurrentPointList;
    if (stroke.size() < 2) {
        engine::Log::Warning("Stroke with < 2 points - ignored", this);
        return;
    }
    if (isNewShape) _currentStrokeList.clear();
    _currentStrokeList.push_back(stroke);
}

void ShapeRecognizeTextureController::OnStrokeCalculate() {
    ProcessStrokes();
    UpdateTexture();
    MeasureAll();
}

// Leaves the grid with TextureSize squared cells, 256 for a size of 16. A change of size zeroes it
// in either case; at an unchanged size, false keeps the drawn cells.
void ShapeRecognizeTextureController::UpdatePixelArray(bool isNewShape) {
    const size_t cells =
        TextureSize > 0 ? static_cast<size_t>(TextureSize) * static_cast<size_t>(TextureSize) : 0;
    if (CurrentPixels.size() != cells)
        CurrentPixels.assign(cells, 0);
    else if (isNewShape)
        std::fill(CurrentPixels.begin(), CurrentPixels.end(), uint8_t{0});
}

void ShapeRecognizeTextureController::ProcessStrokes() {
    if (_currentStrokeList.empty()) {
        engine::Log::Warning("No strokes", this);
        return;
    }
    // Each pass starts from an empty grid, because a new stroke can widen the bounds and so shift
    // the cells of the earlier strokes.
    UpdatePixelArray(true);
    CurrentMin = CurrentMax = _currentStrokeList.front().front();
    for (const auto& stroke : _currentStrokeList) {
        for (const Vector2& p : stroke) {
            CurrentMin = engine::Min(CurrentMin, p);
            CurrentMax = engine::Max(CurrentMax, p);
        }
    }
    const Vector2 box = CurrentMax - CurrentMin;
    // One scale for both axes, taken from the longer side, keeps the proportions. With bounds of
    // 200 by 100 pixels and 16 cells per side, a point 100 and 50 pixels from the minimum lands in
    // cell (7, 3): 0.5 * 15 = 7.5 and 0.25 * 15 = 3.75, both rounded down.
    const float s = std::max(box.x, box.y);
    // Minus one, so that the far end of the longer side falls into the last cell and not one past
    // it.
    const float cellsPerUnit = static_cast<float>(TextureSize - 1);
    // The stored strokes stay in pixels, so a later stroke is scaled together with them.
    const auto cellOf = [&](const Vector2& p) {
        // Points that all share one spot have no extent to divide by; they go to the corner cell.
        if (!(s > 0.0f)) return engine::Vector2Int(0, 0);
        const Vector2 unit = (p - CurrentMin) / s;
        return engine::Vector2Int(static_cast<int>(std::floor(unit.x * cellsPerUnit)),
                                  static_cast<int>(std::floor(unit.y * cellsPerUnit)));
    };
    for (const auto& stroke : _currentStrokeList) {
        for (size_t k = 1; k < stroke.size(); ++k) {
            const engine::Vector2Int a = cellOf(stroke[k - 1]);
            const engine::Vector2Int b = cellOf(stroke[k]);
            BresenhamLine(a.x, a.y, b.x, b.y);
        }
    }
}

// Steps along the longer axis and adds the shorter length to an error term; when that reaches the
// longer length, the step is diagonal. From (0, 0) to (5, 2) the term starts at 2 and the cells
// are (0, 0), (1, 0), (2, 1), (3, 1), (4, 2), (5, 2).
void ShapeRecognizeTextureController::BresenhamLine(int x, int y, int x2, int y2) {
    const int w = x2 - x;
    const int h = y2 - y;
    int dx1 = w < 0 ? -1 : (w > 0 ? 1 : 0);
    int dy1 = h < 0 ? -1 : (h > 0 ? 1 : 0);
    int dx2 = dx1;
    int dy2 = 0;
    int longest = std::abs(w);
    int shortest = std::abs(h);
    // For steep lines y becomes the longer axis, so the plain step moves y alone. Equal lengths
    // also come here, and then each step is diagonal.
    if (!(longest > shortest)) {
        longest = std::abs(h);
        shortest = std::abs(w);
        dy2 = h < 0 ? -1 : (h > 0 ? 1 : 0);
        dx2 = 0;
    }
    int numerator = longest >> 1;
    for (int i = 0; i <= longest; ++i) {
        SetPixel(x, y);
        numerator += shortest;
        if (!(numerator < longest)) {
            numerator -= longest;
            x += dx1;
            y += dy1;
        } else {
            x += dx2;
            y += dy2;
        }
    }
}

void ShapeRecognizeTextureController::SetPixel(int x, int y) {
    const auto set = [&](int cx, int cy) {
        // The brush reaches past the line's own cells. Without this test an x of -1 would mark the
        // last cell of the row before.
        if (cx < 0 || cy < 0 || cx >= TextureSize || cy >= TextureSize) return;
        const size_t cell =
            static_cast<size_t>(cx) + static_cast<size_t>(cy) * static_cast<size_t>(TextureSize);
        // TextureSize can change after the grid was sized, so the index is also held against the
        // array itself.
        if (cell < CurrentPixels.size()) CurrentPixels[cell] = 1;
    };
    if (PixelPadding == 1) {
        set(x, y);
        return;
    }
    // The offsets form a diamond, the cells with |dx| + |dy| of at most 2, so a line comes out
    // about five cells thick.
    for (const engine::Vector2Int& offset : PixelPaddingArray) set(x + offset.x, y + offset.y);
}

void ShapeRecognizeTextureController::UpdateTexture() {
    if (!UseTexture || TextureSize <= 0) return;
    if (!Texture || Texture->Width() != TextureSize) {
        if (Texture) engine::Destroy(Texture.Get());
        auto& texture = engine::World::Current().CreateAsset<engine::Texture2D>(TextureSize, TextureSize);
        texture.SetFilter(engine::TextureFilter::Point);
        Texture = &texture;
    }
    // Fits the grid to the current size before the loop reads it, without wiping what
    // ProcessStrokes drew.
    UpdatePixelArray(false);
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x)
            Texture->SetPixel(x, y,
                              CurrentPixels[static_cast<size_t>(x) + static_cast<size_t>(y) * TextureSize]
                                  ? engine::kWhite
                                  : engine::kBlack);
    // Applied before the event is raised, so listeners receive the finished image.
    Texture->Apply();
    OnTextureUpdated.Invoke();
}

// Adds one weight per cell and divides by the reference's PixelCount. With the default weights, 60
// shared cells, 10 extra and 10 missed ones against a PixelCount of 70 give (60 - 5 - 5) / 70,
// about 0.71.
float ShapeRecognizeTextureController::Measure(const ShapeRecognizeDataSO& shape) const {
    const size_t n =
        TextureSize > 0 ? static_cast<size_t>(TextureSize) * static_cast<size_t>(TextureSize) : 0;
    if (n == 0 || CurrentPixels.size() != n || shape.Pixels.size() < n || shape.PixelCount <= 0) return 0.0f;
    // The sum gives up once it has sunk this far; a positive bound would end every sum after one cell.
    const float quit =
        -std::abs(QuitMeasureThresholdPercentage * FalseNegativeMeasure * static_cast<float>(n));
    float sum = 0.0f;
    for (size_t j = 0; j < n; ++j) {
        const uint8_t mine = CurrentPixels[j];
        const uint8_t theirs = shape.Pixels[j];
        if (mine == 1 && theirs == 1)
            sum += TruePositiveMeasure;
        else if (mine == 1 && theirs == 0)
            sum += FalsePositiveMeasure;
        else if (mine == 0 && theirs == 1)
            sum += FalseNegativeMeasure;
        else if (mine == 0 && theirs == 0)
            sum += TrueNegativeMeasure;
        // With the defaults and 256 cells the bound is -25.6, so a sum without a shared cell ends
        // at its 52nd mismatch. The result is then negative and cannot become the best in
        // MeasureAll.
        if (sum <= quit) break;
    }
    return sum / static_cast<float>(shape.PixelCount);
}

void ShapeRecognizeTextureController::MeasureAll() {
    const auto started = std::chrono::steady_clock::now();
    std::vector<float> scores;
    float best = 0.0f;
    size_t bestIndex = 0;
    for (const auto& shape : DataSOList) {
        // An unset entry still gets a score, which keeps the scores aligned with DataSOList for
        // the log below.
        scores.push_back(shape ? Measure(*shape) : 0.0f);
        // Strictly greater, so the earlier of two equal shapes wins.
        if (scores.back() > best) {
            best = scores.back();
            bestIndex = scores.size() - 1;
        }
    }
    if (LogProcessingTime) {
        const std::chrono::duration<float, std::milli> elapsed = std::chrono::steady_clock::now() - started;
        engine::Log::Info("Processing time = " + engine::FormatFixed(elapsed.count(), 3) + "ms", this);
    }
    const ShapeRecognizeDataSO* winner =
        bestIndex < DataSOList.size() ? DataSOList[bestIndex].Get() : nullptr;
    // Without reference shapes there is nothing to recognise, whatever the threshold.
    if (winner && best >= FinalMeasureThreshold) {
        OnMeasureFinishSuccess.Invoke(winner->Name);
    } else {
        engine::Log::Warning("OnMeasureFinishFail", this);
        OnMeasureFinishFail.Invoke();
    }
    if (LogAllMeasurements && winner) {
        std::string text = "Best measure: " + engine::FormatFloat(best) + " shape=\"" + winner->Name +
                           "\" file=\"" + winner->FileName() + "\"\nAll measures:";
        for (size_t j = 0; j < DataSOList.size(); ++j) {
            const ShapeRecognizeDataSO* shape = DataSOList[j].Get();
            text += fmt::format("\n[{}] shape=\"{}\" file = {}\" measure={}", j, shape ? shape->Name : "",
                                shape ? shape->FileName() : "", engine::FormatFixed(scores[j], 4));
        }
        engine::Log::Info(text, this);
    }
}
