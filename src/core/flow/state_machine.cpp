/*
 * Holds the current state and moves between states found by pointer, ID or exact type. The ID and
 * type lookups end in the pointer overload, which alone ends the old state, starts the new one and
 * raises the change events. Initialize fills both lookup tables, so changes by ID or type find
 * nothing before it has run.
 */
#include "core/flow/state_machine.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/object/world_time.h"

DESCRIBE(StateMachine, engine::Component) {
    FIELDS(UpdateMachineInMonoUpdate, ResetToInitialStateInInitialize, InitialState, States, LastState,
           CurrentState);
    OPERATIONS(ResetToInitialState);
    OVERLOAD(ChangeState, void(const std::string&));
}

void StateMachine::Initialize() {
    for (const auto& ref : States) {
        State& state = *ref;
        // Two states of one type or ID are a scene error: registration stops there.
        if (!_typeToStateDict.emplace(&state.GetType(), ref).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        state.GetType().FullName());
        }
        if (!_idToStateDict.emplace(state.ID(), ref).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        state.ID());
        }
        // Set before CustomInitialize, so a state can already reach its machine there.
        state._myStateMachine = this;
        state.CustomInitialize();
    }
    // Runs after the loop, so the first state starts with all states registered. A null
    // InitialState while nothing is current changes nothing and logs nothing.
    if (ResetToInitialStateInInitialize) ChangeState(InitialState.Get());
}

void StateMachine::ChangeState(State* newState) {
    State* current = CurrentState.Get();
    if (newState == current) {
        if (newState) {
            engine::Log::Warning(
                "Discarded attempt to change to the same state: " + newState->GetType().FullName(), this);
        }
        return;
    }
    // The current state cannot be null here, since two nulls already returned above as equal.
    if (!newState) {
        engine::Log::Error("Refused to change from " + current->GetType().FullName() + " to no state", this);
        return;
    }
    // The old state ends while CurrentState still names it; both fields are updated before the new
    // state starts.
    if (current) current->OnStateEnd(newState);
    LastState = current;
    CurrentState = newState;
    newState->OnStateStart(LastState.Get());
    // Both events read the fields afresh. If a listener here answers A to B by changing to C, the
    // nested call raises both events with B and C, and the outer post event then reports B and C
    // once more.
    OnStateChanged.Invoke(LastState.Get(), CurrentState.Get());
    OnPostStateChanged.Invoke(LastState.Get(), CurrentState.Get());
}

void StateMachine::ChangeState(const std::string& stateID) {
    const auto found = _idToStateDict.find(stateID);
    if (found == _idToStateDict.end()) {
        engine::Log::Error("No State with ID \"" + stateID + "\"", this);
        return;
    }
    ChangeState(found->second.Get());
}

void StateMachine::ChangeStateOfType(const engine::TypeInfo& type) {
    const auto found = _typeToStateDict.find(&type);
    if (found == _typeToStateDict.end()) {
        engine::Log::Error("No State of type " + type.FullName(), this);
        return;
    }
    ChangeState(found->second.Get());
}

void StateMachine::MachineUpdate(float t) {
    // The pointer is taken once, so a state entered during this update gets its own first update
    // on the next call.
    if (State* current = CurrentState.Get()) current->OnStateUpdate(t);
}

void StateMachine::Tick() {
    if (UpdateMachineInMonoUpdate) MachineUpdate(engine::Time::Delta());
}
