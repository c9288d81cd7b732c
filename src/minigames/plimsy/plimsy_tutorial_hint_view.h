// Shows Plimsy's first-level hint, how to steer and flip, while the first level is being played: from the
// level's start until the runner's first flip, for a while at most, and never past the road's end. Once a
// runner has flipped, a try of the first level again goes without it.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

class PlimsyMainController;
class PlimsyPlayerPickupController;

class PlimsyTutorialHintView : public engine::Component {
public:
    static void Describe(engine::Type<PlimsyTutorialHintView>& type);

    // Shows the hint when the level is the first one and no runner has flipped yet.
    void OnGameStart(int levelIndex);
    void Hide();
    bool IsShowing() const;

    engine::Ref<engine::GameObject> Hint;
    engine::Ref<PlimsyMainController> Game;  // whose runner's first flip puts the hint away
    // Of game time, for a player who never flips: past the first level's gate, which comes at about 4.5 s.
    float ShowSeconds = 6.0f;

private:
    void Started() override;
    void Tick() override;
    void Flipped();

    // The runner whose first flip puts the hint away; it is spawned after the level's start.
    engine::Ref<PlimsyPlayerPickupController> _watched;
    float _shownTime = 0.0f;
    bool _flipSeen = false;
};
