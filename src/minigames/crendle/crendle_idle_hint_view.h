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
    float HeadStart() const;  // idle seconds a fresh idle spell starts from

    // The wait, in a level whose ring has not been turned yet: no glass lined up waits for a ball, and the
    // first ball has just flown past the table.
    static constexpr float kFirstIdleSeconds = 2.0f;

    bool _turned = false;  // the ring, since the level began
    float _idle = 0.0f;
    float _lastValue = 0.0f;
};
