#include "geometry/drawing/shape_recognize_input_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics_service.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(ShapeRecognizeInputController, engine::Component) {
    FIELDS(MinimumDistanceBetweenPointsUnits, MinimumDistanceBetweenPointsScreenPercentageWidth,
           UseAngleDirectionTolerance, AngleDirectionToleranceDegrees, MaximumStrokeCount, SelfUpdate,
           AutoDetectOnLastStrokeFinished, AutoClearOnDetect, UseTriggerArea, TriggerAreaMask,
           TriggerAreaCamera, CurrentStrokeCount, CurrentPointList, LastPoint, LastAngle, IsPressed, DistSqr,
           OnClear, OnAddPoint, OnStrokeFinished, OnStrokeCalculate);
    OPERATIONS(CustomUpdate, Clear, AddPoint, Release, ClearStrokeData);
}

void ShapeRecognizeInputController::Started() {
    DistSqr =
        MinimumDistanceBetweenPointsScreenPercentageWidth * MinimumDistanceBetweenPointsScreenPercentageWidth;
    Clear();
}

void ShapeRecognizeInputController::Tick() {
    if (SelfUpdate) CustomUpdate();
}

void ShapeRecognizeInputController::CustomUpdate() {
    const engine::Input& input = engine::World::Current().GetInput();
    if (input.MouseButtonDown(1)) Clear();
    if (input.MouseButtonDown(2)) OnStrokeCalculate.Invoke();
    if (CurrentStrokeCount >= MaximumStrokeCount) return;
    const Vector2 pointer = input.MousePosition();
    const Vector3 point{pointer.x, pointer.y, 0.0f};
    if (input.MouseButtonDown(0)) {
        if (!IsInputScreenSpaceOK()) return;
        IsPressed = true;
        ClearStrokeData();
        AddPoint(point);
    } else if (input.MouseButton(0)) {
        if (!IsPressed) return;
        if (!IsInputScreenSpaceOK()) {
            Release();
            return;
        }
        const float width = static_cast<float>(std::max(input.ScreenWidth(), 1));
        const Vector2 d = (pointer - Vector2(LastPoint.x, LastPoint.y)) / width;
        if (engine::SqrMagnitude(d) < DistSqr) return;
        float angle = std::atan2(d.y, d.x) * 57.29578f;
        if (angle < 0.0f) angle += 360.0f;
        if (angle >= 360.0f) angle -= 360.0f;
        if (UseAngleDirectionTolerance && CurrentPointList.size() != 1) {
            if (std::abs(engine::DeltaAngle(angle, LastAngle)) > AngleDirectionToleranceDegrees) return;
        }
        LastAngle = angle;
        AddPoint(point);
    }
    if (input.MouseButtonUp(0)) Release();
}

void ShapeRecognizeInputController::AddPoint(const Vector3& p) {
    CurrentPointList.emplace_back(p.x, p.y);
    OnAddPoint.Invoke(p);
    LastPoint = p;
}

void ShapeRecognizeInputController::Release() {
    if (!IsPressed) return;
    IsPressed = false;
    if (CurrentPointList.size() < 2) return;
    ++CurrentStrokeCount;
    OnStrokeFinished.Invoke(CurrentStrokeCount == 1);
    if (AutoDetectOnLastStrokeFinished && CurrentStrokeCount >= MaximumStrokeCount) {
        OnStrokeCalculate.Invoke();
        if (AutoClearOnDetect) Clear();
    }
}

void ShapeRecognizeInputController::Clear() {
    CurrentStrokeCount = 0;
    ClearStrokeData();
    OnClear.Invoke();
    IsPressed = false;
}

void ShapeRecognizeInputController::ClearStrokeData() { CurrentPointList.clear(); }

bool ShapeRecognizeInputController::IsInputScreenSpaceOK() const {
    if (!UseTriggerArea) return true;
    const engine::Input& input = engine::World::Current().GetInput();
    const engine::Ray ray = TriggerAreaCamera->ScreenPointToRay(
        input.MousePosition(), engine::Vector2Int(input.ScreenWidth(), input.ScreenHeight()));
    engine::QueryFilter filter;
    filter.layers = TriggerAreaMask;
    filter.triggers = engine::QueryTriggers::Hit;
    return engine::PhysicsService::Current()
        .Physics()
        .Raycast(ray.origin, ray.direction, engine::kUnlimited, filter)
        .has_value();
}
