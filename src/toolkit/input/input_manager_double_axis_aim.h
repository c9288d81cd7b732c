// A two-tap aim: a first tap stops an oscillating horizontal slider, a second one a vertical one, and the
// handles' crossing is reported.
#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

// Runs Aim1, Aim2, Fading and Hidden once per Setup; taps are mouse button 0 going down.
class InputManagerDoubleAxisAim : public GameplayBehaviourBaseUpdateable {
public:
    enum class DoubleAxisStateType { Hidden, Aim1, Aim2, Fading };
    FRIEND_ENUM_NAMES(DoubleAxisStateType, Hidden, Aim1, Aim2, Fading)

    static void Describe(engine::Type<InputManagerDoubleAxisAim>& type);

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;

    void StartAiming();
    // Instantly hides the aim, or fades it out over FadeTime first.
    void StopAiming(bool instant);
    // 0.5 + 0.5 sin(2 pi t / Period); a Period below 0.01 is raised to 0.01 and kept.
    float GetPeriodValue(float t);

    DoubleAxisStateType CurrentState = DoubleAxisStateType::Hidden;
    engine::Ref<engine::Canvas> AimingCanvas;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float FadeTime = 1.0f;  // seconds
    engine::Ref<engine::Slider> SliderHorizontal;
    engine::Ref<engine::RectTransform> HorizontalHandleTransform;
    engine::Ref<engine::Slider> SliderVertical;
    engine::Ref<engine::RectTransform> VerticalHandleTransform;
    engine::Ref<engine::RectTransform> TargetTransform;  // the crosshair
    engine::Ref<engine::RectTransform> CenterTransform;  // gives the crosshair's starting height
    float CurrentTime = 0.0f;
    float Period = 1.0f;  // seconds

    SafeEvent<engine::Vector3> OnAimComplete;  // (handle x, handle y, 0), world

private:
    void Created() override;
    engine::Routine FadeCRT();
};
