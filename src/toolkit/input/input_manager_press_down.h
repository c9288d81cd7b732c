// A one-shot press: reports where each touch begins, in screen pixels.
#pragma once

#include "core/events/safe_event.h"
#include "toolkit/input/gameplay_behaviour_input_manager_base.h"

class InputManagerPressDown : public GameplayBehaviourInputManagerBase {
public:
    static void Describe(engine::Type<InputManagerPressDown>& type);

    void OnTouchBegan(engine::Vector3 screenSpacePosition) override { OnTouch.Invoke(screenSpacePosition); }

    SafeEvent<engine::Vector3> OnTouch;
};
