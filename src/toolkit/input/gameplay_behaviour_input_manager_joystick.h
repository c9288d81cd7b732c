// A floating on-screen joystick: its base jumps to where a touch begins and its knob reports the drag.
#pragma once

#include "core/events/safe_event.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/input/gameplay_behaviour_input_manager_base.h"
#include "toolkit/input/joystick_controller.h"

// The joystick shows from a touch to its end, or for the whole level when kept visible; Stop and Unsetup
// hide it. Offsets follow the knob's convention: x is positive to the left.
class GameplayBehaviourInputManagerJoystick : public GameplayBehaviourInputManagerBase {
public:
    static void Describe(engine::Type<GameplayBehaviourInputManagerJoystick>& type);

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void OnTouchBegan(engine::Vector3 screenSpacePosition) override;
    void OnTouchMoved(engine::Vector3 screenSpacePosition) override;
    void OnTouchEnded(engine::Vector3 screenSpacePosition) override;
    virtual void OnJoystickMove(engine::Vector2 moveDelta);

    // Hides the root, zeroes the knob's offset and reports a zero move.
    void HideJoystick();
    engine::Vector3 GetBaseTransformPosition() const;
    void SetBaseTransformPosition(engine::Vector3 position, bool isScreenSpace);

    engine::Ref<JoystickController> Joystick;
    engine::Ref<engine::GameObject> JoystickRoot;
    engine::Ref<engine::RectTransform> JoystickBaseTransform;
    engine::Ref<engine::RectTransform> CanvasTransform;
    bool UseJoystickAnywhereOnScreen = true;
    bool KeepJoystickVisibleInGameplay = false;
    // Put the base back where it started when the touch ends (kept visible) or the level stops.
    bool ResetJoystickRootOnTouchEnd = false;
    bool CanUseInput = true;

    SafeEvent<engine::Vector2> OnJoystickDeltaChanged;  // each component in -1..1
    SafeEvent<> OnJoystickReleased;

private:
    void Started() override;
    void HideAndRestoreBase();

    engine::Vector3 _joystickBaseTranformInitialPosition{0.0f};
};
