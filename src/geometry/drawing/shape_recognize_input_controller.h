// ShapeRecognizeInputController: turns pointer input into the strokes of a drawn shape, in screen pixels.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/render/camera.h"

class ShapeRecognizeInputController : public engine::Component {
public:
    static void Describe(engine::Type<ShapeRecognizeInputController>& type);

    // One input step: clear on the secondary button, score on the middle one, strokes from the primary.
    void CustomUpdate();
    // Forgets the shape and raises OnClear.
    void Clear();
    void AddPoint(const engine::Vector3& p);
    // Ends the current stroke; one of two or more points counts toward the shape.
    void Release();
    void ClearStrokeData();
    // Without a trigger area always true; otherwise whether the pointer lies over a collider of the mask.
    bool IsInputScreenSpaceOK() const;

    float MinimumDistanceBetweenPointsUnits = 0.1f;
    float MinimumDistanceBetweenPointsScreenPercentageWidth = 0.02f;  // fraction of the screen width
    bool UseAngleDirectionTolerance = true;
    float AngleDirectionToleranceDegrees = 30.0f;
    int MaximumStrokeCount = 2;
    bool SelfUpdate = false;
    bool AutoDetectOnLastStrokeFinished = true;
    bool AutoClearOnDetect = true;
    bool UseTriggerArea = false;
    engine::LayerMask TriggerAreaMask;
    engine::Ref<engine::Camera> TriggerAreaCamera;
    int CurrentStrokeCount = 0;
    std::vector<engine::Vector2> CurrentPointList;  // the stroke being drawn, in pixels
    engine::Vector3 LastPoint{0.0f};
    float LastAngle = 0.0f;  // degrees in [0, 360)
    bool IsPressed = false;
    float DistSqr = 0.0f;
    engine::SceneEvent<> OnClear;
    engine::SceneEvent<engine::Vector3> OnAddPoint;
    engine::SceneEvent<bool> OnStrokeFinished;  // true for the first stroke of a shape
    engine::SceneEvent<> OnStrokeCalculate;

private:
    void Started() override;
    void Tick() override;
};
