// Composite gameplay behaviours and the small per-behaviour state machine built from them.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/ref_serializer.h"

class GameplayBehaviourBaseStateMachine;
class GameplayBehaviourBaseStateNextEvaluator;

// Forwards the lifecycle and the update to child behaviours, in list order.
class GameplayBehaviourBaseUpdateableComposite : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseUpdateableComposite>& type);

    void Setup() override;
    // The children only; the composite's own flags and enabled state stay as they are.
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    // Every child, whatever its own flags say.
    void CustomUpdate() override;

    // With the default, the children are updated only by the composite's owner.
    bool AllowSelfUpdate = false;
    std::vector<engine::Ref<GameplayBehaviourBaseUpdateable>> GameplayBehaviourList;

private:
    void Tick() override;
};

// One state of a GameplayBehaviourBaseStateMachine.
class GameplayBehaviourBaseState : public GameplayBehaviourBaseUpdateableComposite {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseState>& type);

    // Stopping and unsetting hide the state too, so ending a state hides it twice.
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    virtual void Initialize() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void StartState();
    virtual void EndState();

    std::string ID;
    engine::Ref<GameplayBehaviourBaseStateMachine> MyStateMachine;
    // For designers; no code reads it.
    engine::Ref<GameplayBehaviourBaseStateNextEvaluator> NextEvaluator;
};

// A state machine over GameplayBehaviourBaseStates, entering its initial state at every Setup.
class GameplayBehaviourBaseStateMachine : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseStateMachine>& type);

    void Setup() override;
    void Pause() override;
    void Resume() override;
    // The current state stays current.
    void Stop() override;
    // Unsets every state, then leaves the machine without one.
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;
    virtual void ChangeToNextState();
    virtual void CustomSetup();
    // A change to the current state logs an error and restarts it.
    void ChangeToState(GameplayBehaviourBaseState* state);
    void ChangeToStateWithID(const std::string& id);

    engine::Ref<GameplayBehaviourBaseState> InitialState;
    SafeEvent<GameplayBehaviourBaseState*> OnStateChanged;
    std::vector<engine::Ref<GameplayBehaviourBaseState>> StateList;
    engine::Ref<GameplayBehaviourBaseState> CurrentState;

private:
    void Started() override;
};

// Moves a state's machine on to its next state; designers bind it.
class GameplayBehaviourBaseStateNextEvaluator : public engine::Component {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseStateNextEvaluator>& type);
    virtual void EvaluateState(GameplayBehaviourBaseState* state);
};

// Wins the level; designers bind it.
class GameplayBehaviourBaseStateWinEvaluator : public GameplayBehaviourBaseStateNextEvaluator {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseStateWinEvaluator>& type);
    void EvaluateState(GameplayBehaviourBaseState* state) override;
};
