/*
 * Runs gameplay as a machine of states, each a composite that passes lifecycle calls on to its
 * child behaviours. The machine's Setup enters InitialState, and its changes go through
 * ChangeToState, which ends the old state, starts the new one and raises OnStateChanged. Updates
 * flow from the machine to the current state and on to its children. Started links each listed
 * state back to the machine, a link the next evaluator needs to advance it.
 */
#include "core/flow/gameplay_behaviour_states.h"

#include <algorithm>

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"

DESCRIBE(GameplayBehaviourBaseUpdateableComposite, GameplayBehaviourBaseUpdateable) {
    FIELDS(AllowSelfUpdate, GameplayBehaviourList);
}

DESCRIBE(GameplayBehaviourBaseState, GameplayBehaviourBaseUpdateableComposite) {
    FIELDS(ID, MyStateMachine, NextEvaluator);
    OPERATIONS(Initialize, Show, Hide, StartState, EndState);
}

DESCRIBE(GameplayBehaviourBaseStateMachine, GameplayBehaviourBaseUpdateable) {
    FIELDS(InitialState, StateList, CurrentState);
    OPERATIONS(ChangeToNextState, ChangeToStateWithID);
}

DESCRIBE(GameplayBehaviourBaseStateNextEvaluator, engine::Component) { OPERATIONS(EvaluateState); }

DESCRIBE(GameplayBehaviourBaseStateWinEvaluator, GameplayBehaviourBaseStateNextEvaluator) {}

void GameplayBehaviourBaseUpdateableComposite::Tick() {
    // Leave AllowSelfUpdate off when a state machine drives this composite; otherwise both paths
    // would update the children in the same frame.
    if (AllowSelfUpdate && _isUpdatingInGameplay && IsSelfUpdating) CustomUpdate();
}

void GameplayBehaviourBaseUpdateableComposite::CustomUpdate() {
    // Children are called directly, past the flags their own Tick would test, so a child here
    // should normally have IsSelfUpdating off.
    for (const auto& child : GameplayBehaviourList) child->CustomUpdate();
}

void GameplayBehaviourBaseUpdateableComposite::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    for (const auto& child : GameplayBehaviourList) child->Setup();
}

void GameplayBehaviourBaseUpdateableComposite::Pause() {
    // Unlike Stop, this leaves the composite's own flags as they are and only passes the call on.
    for (const auto& child : GameplayBehaviourList) child->Pause();
}

void GameplayBehaviourBaseUpdateableComposite::Resume() {
    for (const auto& child : GameplayBehaviourList) child->Resume();
}

void GameplayBehaviourBaseUpdateableComposite::Stop() {
    StopUpdating();
    for (const auto& child : GameplayBehaviourList) child->Stop();
}

void GameplayBehaviourBaseUpdateableComposite::Unsetup(bool isQuittingGameplay) {
    StopUpdating();
    for (const auto& child : GameplayBehaviourList) child->Unsetup(isQuittingGameplay);
}

void GameplayBehaviourBaseState::StartState() {
    Setup();
    Show();
}

void GameplayBehaviourBaseState::EndState() {
    Hide();
    Stop();
}

void GameplayBehaviourBaseState::Stop() {
    GameplayBehaviourBaseUpdateableComposite::Stop();
    // EndState hides before it stops, so Hide runs twice on that path and must bear repeated
    // calls.
    Hide();
}

void GameplayBehaviourBaseState::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateableComposite::Unsetup(isQuittingGameplay);
    Hide();
}

void GameplayBehaviourBaseStateMachine::Started() {
    for (const auto& state : StateList) {
        // Linked before Initialize, so that a state can already reach its machine there.
        state->MyStateMachine = this;
        state->Initialize();
    }
    // This override replaces the base Started, so the base's disabling rule is repeated here.
    if (DisableInPause && !_isRunning) SetIsEnabled(false);
}

void GameplayBehaviourBaseStateMachine::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    CustomSetup();
}

void GameplayBehaviourBaseStateMachine::CustomSetup() { ChangeToState(InitialState.Get()); }

void GameplayBehaviourBaseStateMachine::CustomUpdate() {
    if (GameplayBehaviourBaseState* current = CurrentState.Get()) current->CustomUpdate();
}

void GameplayBehaviourBaseStateMachine::Pause() {
    GameplayBehaviourBaseUpdateable::Pause();
    if (GameplayBehaviourBaseState* current = CurrentState.Get()) current->Pause();
}

void GameplayBehaviourBaseStateMachine::Resume() {
    GameplayBehaviourBaseUpdateable::Resume();
    if (GameplayBehaviourBaseState* current = CurrentState.Get()) current->Resume();
}

void GameplayBehaviourBaseStateMachine::Stop() {
    StopUpdating();
    if (GameplayBehaviourBaseState* current = CurrentState.Get()) current->Stop();
}

void GameplayBehaviourBaseStateMachine::Unsetup(bool isQuittingGameplay) {
    StopUpdating();
    // Every listed state is unset, including those never entered. The change to null comes
    // afterwards, so the current state still gets its EndState, after its Unsetup.
    for (const auto& state : StateList) state->Unsetup(isQuittingGameplay);
    ChangeToState(nullptr);
}

void GameplayBehaviourBaseStateMachine::ChangeToState(GameplayBehaviourBaseState* state) {
    GameplayBehaviourBaseState* current = CurrentState.Get();
    if (state && state == current) {
        engine::Log::Error(
            "GameplayBehaviourBaseStateMachine - Changing to the same state \"" + state->ID + "\"",
            &GetGameObject());
    }
    if (current) current->EndState();
    // Stored before StartState, so code run from there already sees the new state as current. The
    // event reads CurrentState again, so a change made inside StartState is reported with the
    // state that finally holds.
    CurrentState = state;
    if (state) state->StartState();
    OnStateChanged.Invoke(CurrentState.Get());
}

void GameplayBehaviourBaseStateMachine::ChangeToStateWithID(const std::string& id) {
    for (const auto& state : StateList) {
        // Empty entries are skipped, and the first match wins if two states share an ID.
        if (state && state->ID == id) {
            ChangeToState(state.Get());
            return;
        }
    }
    engine::Log::Error("GameplayBehaviourBaseStateMachine - state with id = \"" + id + "\" not found",
                       &GetGameObject());
}

void GameplayBehaviourBaseStateMachine::ChangeToNextState() {
    const auto at = std::find(StateList.begin(), StateList.end(), CurrentState);
    // With no current state, or one outside the list, the position is -1 and the next index is 0,
    // the first state. In a list of three, index 1 leads to 2; index 2 gives 3, which is past the
    // end, so the machine stays in its last state.
    const long position = CurrentState && at != StateList.end() ? at - StateList.begin() : -1;
    const size_t next = static_cast<size_t>(position + 1);
    // An empty list has no first state to enter.
    if (next >= StateList.size()) return;
    ChangeToState(StateList[next].Get());
}

void GameplayBehaviourBaseStateNextEvaluator::EvaluateState(GameplayBehaviourBaseState* state) {
    // Needs a non-null state that is already linked to a machine.
    state->MyStateMachine->ChangeToNextState();
}

void GameplayBehaviourBaseStateWinEvaluator::EvaluateState(GameplayBehaviourBaseState* /*state*/) {
    // Winning goes through the gameplay manager and leaves the state machine where it is at this
    // point.
    Must(GameplayManager::Instance()).GameWon();
}
