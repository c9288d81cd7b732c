// An on-screen pointer graphic: it follows the player's touch and shows whether it is pressed, or, under
// manual control, is moved and pressed by code and scene events to demonstrate a gesture.
#pragma once

#include "core/events/safe_event.h"
#include "engine/animation/animator.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/reflect/math_serializers.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class InputTrackerView : public engine::Component {
public:
    static void Describe(engine::Type<InputTrackerView>& type);
    // The stored instance, else the first in the scene.
    static InputTrackerView* Instance();

    void SetPressed(bool value);
    // Cancels a move under way without its event.
    void SetPosition(engine::Vector3 screenSpacePosition);
    void TweenToPosition(engine::Vector3 screenSpacePosition);

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::RectTransform> Transform;
    engine::Ref<engine::Image> PressedImage;
    engine::Ref<engine::Image> UnpressedImage;
    bool IsManuallyControlled = false;
    // While on, the frame step overwrites code-driven moves.
    bool IsTrackingInputMousePosition = true;
    bool IsChangingImagesOnButtonPress = true;
    float TweenTime = 0.5f;  // seconds
    engine::AnimationCurve TweenCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    SafeEvent<> OnTweenFinished;
    engine::SceneEvent<> OnPressed;
    engine::SceneEvent<> OnReleased;

private:
    void Started() override;
    void Tick() override;
    engine::Routine TweenCRT();

    engine::Vector3 _tweenTargetPosition{0.0f};
};

// The pointer of one publisher's builds: plays "Press" and "Release" animations.
class InputTrackerViewMundip : public engine::Component {
public:
    static void Describe(engine::Type<InputTrackerViewMundip>& type);
    void Press();
    void Release();

private:
    void Created() override;

    engine::Ref<engine::Animator> _animator;
    float _speed = 1.0f;
};
