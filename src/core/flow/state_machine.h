// A machine of States: changes between them with end and start notifications and two change events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/state.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class StateMachine : public engine::Component {
public:
    static void Describe(engine::Type<StateMachine>& type);

    // Registers every state by type and by ID, then enters InitialState when asked to.
    void Initialize();
    // A change to the current state is refused with a warning; listeners may change the state again
    // from inside either event, and the post-change event then reports the pair that change left.
    void ChangeState(State* newState);
    void ChangeState(const std::string& stateID);
    // The state registered under exactly the type T (a base class of a state is not found).
    template <class T>
    void ChangeState() {
        ChangeStateOfType(engine::TypeOf<T>());
    }
    template <class T>
    State* GetState() const {
        for (const auto& state : States) {
            if (state && &state->GetType() == &engine::TypeOf<T>()) return state.Get();
        }
        return nullptr;
    }
    void ResetToInitialState() { ChangeState(InitialState.Get()); }
    void MachineUpdate(float t);

    State* GetCurrentState() const { return CurrentState.Get(); }
    State* GetLastState() const { return LastState.Get(); }

    bool UpdateMachineInMonoUpdate = true;
    bool ResetToInitialStateInInitialize = true;
    engine::Ref<State> InitialState;
    std::vector<engine::Ref<State>> States;
    engine::Ref<State> LastState;
    engine::Ref<State> CurrentState;
    SafeEvent<State*, State*> OnStateChanged;
    SafeEvent<State*, State*> OnPostStateChanged;

private:
    void Tick() override;
    void ChangeStateOfType(const engine::TypeInfo& type);

    std::map<const engine::TypeInfo*, engine::Ref<State>> _typeToStateDict;
    std::map<std::string, engine::Ref<State>> _idToStateDict;
};
