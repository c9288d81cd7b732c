// Shows Plimsy's first-level hint, how to steer and flip, while the first level is being played: from the
// level's start until the player first lifts the finger, which is the first flip, and at most until the
// runner reaches the road's end. A finger sways under the words to show the drag.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/rect_transform.h"

class GameplayBehaviourInputManagerDraggable;

class PlimsyTutorialHintView : public engine::Component {
public:
    static void Describe(engine::Type<PlimsyTutorialHintView>& type);

    // Shows the hint exactly when the level is the first one.
    void OnGameStart(int levelIndex);
    void Hide();
    bool IsShowing() const;

    engine::Ref<engine::GameObject> Hint;
    engine::Ref<engine::RectTransform> Finger;  // optional; sways sideways about where it was placed
    engine::Ref<GameplayBehaviourInputManagerDraggable> Input;  // optional; the first lift puts the hint away
    float SwayDistance = 180.0f;                                // canvas units either side
    float SwaySpeed = 2.4f;                                     // radians per second of real time

private:
    void Started() override;
    void Tick() override;

    engine::Vector2 _fingerHome{0.0f};
    bool _pressedWhileShowing = false;  // a press of the menu's start tap lifts before the hint shows
    float _swayTime = 0.0f;
};
