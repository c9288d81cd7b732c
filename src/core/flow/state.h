// One state of a StateMachine: switches an object on while current and raises scene events around it.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"

class StateMachine;

class State : public engine::Component {
public:
    static void Describe(engine::Type<State>& type);

    // Its own ID when set, else the full name of its type ("GameStateMenu").
    std::string ID() const;

    // Records the machine, then runs the state's own initialisation.
    void Initialize(StateMachine& stateMachine);
    virtual void CustomInitialize() {}
    // Called by the machine only.
    virtual void OnStateStart(State* lastState);
    virtual void OnStateUpdate(float /*t*/) {}
    virtual void OnStateEnd(State* nextState);
    // Asks the state's own machine to change to it; the machine must have been initialised.
    virtual void ChangeToThisState();

    StateMachine* MyStateMachine() const;

    engine::Ref<engine::GameObject> ObjectToActivate;
    engine::SceneEvent<> OnStart;
    engine::SceneEvent<> OnFrameAfterStart;
    engine::SceneEvent<> OnEnd;

private:
    friend class StateMachine;
    engine::Routine FrameAfterStartCRT();

    std::string _id;
    engine::Ref<StateMachine> _myStateMachine;
};
