/*
 * Runs the part of a state's life that the machine drives: start switches the object on and raises
 * events, end switches it off. The back pointer to the machine must be set before a state can
 * request a change to itself.
 */
#include "core/flow/state.h"

#include "core/flow/state_machine.h"

DESCRIBE(State, engine::Component) {
    FIELDS(_id, ObjectToActivate, _myStateMachine, OnStart, OnFrameAfterStart, OnEnd);
    OPERATIONS(ChangeToThisState);
}

std::string State::ID() const { return _id.empty() ? GetType().FullName() : _id; }

StateMachine* State::MyStateMachine() const { return _myStateMachine.Get(); }

void State::Initialize(StateMachine& stateMachine) {
    _myStateMachine = &stateMachine;
    CustomInitialize();
}

// The object is active before OnStart is raised, so listeners find it switched on. An override
// that skips this base call loses the object switch and both start events.
void State::OnStateStart(State* /*lastState*/) {
    if (ObjectToActivate) ObjectToActivate->SetActive(true);
    OnStart.Invoke();
    // Not stopped when the state ends: a state left in its first frame still raises it.
    StartRoutine("FrameAfterStartCRT", FrameAfterStartCRT());
}

void State::OnStateEnd(State* /*nextState*/) {
    if (ObjectToActivate) ObjectToActivate->SetActive(false);
    OnEnd.Invoke();
}

void State::ChangeToThisState() { _myStateMachine->ChangeState(this); }

engine::Routine State::FrameAfterStartCRT() {
    co_await engine::NextFrame();
    OnFrameAfterStart.Invoke();
}
