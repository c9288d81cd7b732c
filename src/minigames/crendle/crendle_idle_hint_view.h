// Shows Crendle's drag hint again over the table when a player in play has left the ring alone for a few
// seconds, and puts it away at the next touch.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

class HorizontalPositionInput;

class CrendleIdleHintView : public engine::Component {
public:
    static void Describe(engine::Type<CrendleIdleHintView>& type);

    bool IsShowing() const;

    engine::Ref<engine::GameObject> Hint;
    engine::Ref<HorizontalPositionInput> Input;
    // Seconds of game time without a finger on the screen or a turn of the ring; longer than the wait
    // between two shots, so a player who has lined a glass up and waits for its ball is not told again.
    float IdleSeconds = 4.5f;

private:
    void Started() override;
    void Tick() override;
    void Show(bool value);

    float _idle = 0.0f;
    float _lastValue = 0.0f;
};
