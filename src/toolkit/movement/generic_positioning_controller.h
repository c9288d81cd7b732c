// Moves its object once per enabling from a start point to an end point along an easing curve, in screen
// space (an interface transform) or in world space.
#pragma once

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/ui/rect_transform.h"

// Endpoints are read again every frame, so a move toward a transform follows it. The factor event reports
// the time already advanced, one step ahead of the position shown (the floating texts rely on it).
class GenericPositioningController : public engine::Component {
public:
    static void Describe(engine::Type<GenericPositioningController>& type);

    // Finishes at once; after the move has ended it raises the completion events again.
    void Complete();
    // Places the object for normalized time t.
    virtual void UpdatePosition(float t);
    // Elapsed / Duration; 1 for a duration that is not positive.
    float CurrentNormalizedDurationFactor() const;

    bool IsScreenSpace = true;
    bool UseScaledTime = true;
    float Duration = 1.0f;  // seconds
    engine::AnimationCurve PositionLerpCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    SceneEventFloat OnCurrentNormalizedDurationFactorChanged;
    engine::SceneEvent<> OnStarted;
    SafeEvent<GenericPositioningController*> OnStartedWithSelfReference;
    engine::SceneEvent<> OnCompleted;
    SafeEvent<GenericPositioningController*> OnCompletedWithSelfReference;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::RectTransform> MyRectTransform;
    bool UseStartTransform = false;
    engine::Ref<engine::RectTransform> StartRectTransform;
    engine::Ref<engine::Transform> StartTransform;
    engine::Vector3 StartPosition{0.0f};
    engine::Vector3 StartPositionOffset{0.0f};
    bool UseEndTransform = false;
    engine::Ref<engine::RectTransform> EndRectTransform;
    engine::Ref<engine::Transform> EndTransform;
    engine::Vector3 EndPosition{0.0f};
    engine::Vector3 EndPositionOffset{0.0f};
    // End = start + DeltaPositionOffset, when no end transform is used.
    bool UseOffsetFromStart = false;
    engine::Vector3 DeltaPositionOffset{0.0f};

private:
    void AuthoringReset() override;
    void Enabled() override;
    engine::Routine MoveCRT();
    void RaiseCompleted();

    float _currentDuration = 0.0f;
};
