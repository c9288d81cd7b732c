// Objects made during a level register here, and are destroyed when the level stops or is cleared.
#pragma once

#include <unordered_set>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/component.h"

class GameplayRegisteredObject;

class GameplayRegisteredObjectManager : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<GameplayRegisteredObjectManager>& type);

    static GameplayRegisteredObjectManager* Instance();

    void Setup() override {}
    // Destroys the objects registered to go when the level stops.
    void Stop() override;
    // Destroys every registered object.
    void Unsetup(bool isQuittingGameplay) override;
    // The set is chosen by the object's ShouldBeDestroyedOnStop at that moment.
    void Register(GameplayRegisteredObject& go);
    void Unregister(GameplayRegisteredObject& go);

    std::unordered_set<engine::Ref<GameplayRegisteredObject>> StopUnregisterObjectHashSet;
    std::unordered_set<engine::Ref<GameplayRegisteredObject>> UnsetupUnregisterObjectHashSet;

private:
    static void DestroyAll(std::unordered_set<engine::Ref<GameplayRegisteredObject>>& set);
};

class GameplayRegisteredObject : public engine::Component {
public:
    static void Describe(engine::Type<GameplayRegisteredObject>& type);

    // When cleared, the object survives the win or loss and goes when the level is cleared.
    bool ShouldBeDestroyedOnStop = true;

private:
    void Created() override;
    void ApplicationQuitting() override { _isQuitting = true; }
    void Destroyed() override;

    bool _isQuitting = false;
};
