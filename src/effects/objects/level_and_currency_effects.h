// Small effects bound to game progress and bodies: show an object before or after a level, switch the
// colliders of a subtree, and change the player's coins.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"

// Shows its object only before a level index, or only from it on.
class ChangeActiveAfterLevelX : public engine::Component {
public:
    static void Describe(engine::Type<ChangeActiveAfterLevelX>& type);

    bool VisibleBeforeLevelIndex = true;
    int LevelIndexThreshold = 2;
    engine::Ref<engine::GameObject> Go;

private:
    void Started() override;
    void Enabled() override;
    void Apply(int levelIndex);
};

class ChangeColliderActiveInChildren : public engine::Component {
public:
    static void Describe(engine::Type<ChangeColliderActiveInChildren>& type);

    void EnableAllColliders();
    void DisableAllColliders();
    // The colliders of its object and of its active descendants.
    void SetAllCollidersEnabled(bool value);
};

class ChangeCurrencyEffect : public engine::Component {
public:
    static void Describe(engine::Type<ChangeCurrencyEffect>& type);

    void Execute();
    void Execute(int amount);

    int CurrencyOffset = 10;
    bool CanGoToNegativeCurrency = true;
};
