/*
 * A small state machine drives two sliders in turn and moves the crosshair along with their
 * handles. Setup starts the first sweep, each tap in CustomUpdate moves on by one state, and the
 * second tap starts the fade and reports the result. The fade routine ends in the same instant
 * hide that Stop and Unsetup use. CurrentTime is shared by both sweeps and restarts at 0 for each.
 */
#include "toolkit/input/input_manager_double_axis_aim.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

using engine::Vector3;
using State = InputManagerDoubleAxisAim::DoubleAxisStateType;

DESCRIBE(InputManagerDoubleAxisAim, GameplayBehaviourBaseUpdateable) {
    FIELDS(CurrentState, AimingCanvas, CanvasGroup, FadeTime, SliderHorizontal, HorizontalHandleTransform,
           SliderVertical, VerticalHandleTransform, TargetTransform, CenterTransform, CurrentTime, Period);
    OPERATIONS(StartAiming, StopAiming);
}

void InputManagerDoubleAxisAim::Created() {
    AimingCanvas->SetIsEnabled(false);
    SliderVertical->GetGameObject().SetActive(false);
}

void InputManagerDoubleAxisAim::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    StartAiming();
}

void InputManagerDoubleAxisAim::Stop() {
    GameplayBehaviourBaseUpdateable::Stop();
    StopAiming(true);
}

void InputManagerDoubleAxisAim::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    StopAiming(true);
}

void InputManagerDoubleAxisAim::StartAiming() {
    CurrentState = State::Aim1;
    // The middle is also what GetPeriodValue gives at time 0, so the first update carries on from
    // here without a jump.
    SliderHorizontal->SetValue(0.5f);
    SliderVertical->SetValue(0.5f);
    TargetTransform->SetPosition(Vector3(HorizontalHandleTransform->Position().x,
                                         CenterTransform->Position().y, TargetTransform->Position().z));
    // A fade left from an earlier round would keep lowering the alpha and finally hide the canvas,
    // so it is stopped before the alpha is restored.
    StopRoutine("FadeCRT");
    CanvasGroup->SetAlpha(1.0f);
    AimingCanvas->SetIsEnabled(true);
    CurrentTime = 0.0f;
}

void InputManagerDoubleAxisAim::StopAiming(bool instant) {
    if (instant) {
        CurrentState = State::Hidden;
        AimingCanvas->SetIsEnabled(false);
        SliderVertical->GetGameObject().SetActive(false);
        return;
    }
    // CustomUpdate has no branch for this state, so taps are ignored and the handles stand still
    // during the fade.
    CurrentState = State::Fading;
    StartRoutine("FadeCRT", FadeCRT());
}

float InputManagerDoubleAxisAim::GetPeriodValue(float t) {
    if (Period < 0.01f) Period = 0.01f;
    // With a Period of 2, the times 0, 0.5, 1 and 1.5 give 0.5, 1, 0.5 and 0.
    return 0.5f + 0.5f * std::sin(2.0f * engine::kPi * t / Period);
}

void InputManagerDoubleAxisAim::CustomUpdate() {
    const bool pressed = engine::World::Current().GetInput().MouseButtonDown(0);
    if (CurrentState == State::Aim1) {
        if (pressed) {
            SliderVertical->SetValue(0.0f);
            SliderVertical->GetGameObject().SetActive(true);
            CurrentState = State::Aim2;
            CurrentTime = 0.0f;
            // Leaves before the horizontal slider is moved again, so the aim keeps the value set
            // in the frame before the tap.
            return;
        }
        SliderHorizontal->SetValue(GetPeriodValue(CurrentTime));
        Vector3 target = TargetTransform->Position();
        target.x = HorizontalHandleTransform->Position().x;
        TargetTransform->SetPosition(target);
        CurrentTime += engine::Time::Delta();
    } else if (CurrentState == State::Aim2) {
        if (pressed) {
            // The state changes before listeners run, so a listener of OnAimComplete may call
            // StartAiming at once: that stops this fade, and nothing here overwrites the new
            // state.
            StopAiming(false);
            const Vector3 v(HorizontalHandleTransform->Position().x, VerticalHandleTransform->Position().y,
                            0.0f);
            engine::Log::Error(fmt::format("On fire ({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z),
                               &GetGameObject());
            OnAimComplete.Invoke(v);
            return;
        }
        SliderVertical->SetValue(GetPeriodValue(CurrentTime));
        Vector3 target = TargetTransform->Position();
        target.y = VerticalHandleTransform->Position().y;
        TargetTransform->SetPosition(target);
        CurrentTime += engine::Time::Delta();
    }
}

engine::Routine InputManagerDoubleAxisAim::FadeCRT() {
    // A FadeTime of 0 or less skips the loop, and with it the division, and hides the aim at once.
    for (float t = 0.0f; t < FadeTime; t += engine::Time::Delta()) {
        CanvasGroup->SetAlpha(1.0f - t / FadeTime);
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches FadeTime, so its last alpha is still above 0.
    CanvasGroup->SetAlpha(0.0f);
    StopAiming(true);
}
