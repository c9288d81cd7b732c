// Shows groups of interface objects per game state.
#pragma once

#include <vector>

#include "core/flow/state.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

// A group of objects and the states it shows in.
struct UIObjectPerStateData {
    static void Describe(engine::Type<UIObjectPerStateData>& type);
    // From no state: shown exactly when newState is listed. Otherwise the group changes only when exactly
    // one of the two is listed.
    void SetActive(State* oldState, State* newState);
    void SetGoListActive(bool value);

    std::vector<engine::Ref<State>> StateList;
    std::vector<engine::Ref<engine::GameObject>> GoList;
};

class GameplayView : public engine::Component {
public:
    static void Describe(engine::Type<GameplayView>& type);
    void OnGameStateChanged(State* oldState, State* newState);
    void SetUIObjectsPerState(State* oldState, State* newState);

    std::vector<UIObjectPerStateData> UIObjectsPerStateList;

private:
    void Started() override;

    // A listener that changes the state inside the change makes the pairs arrive out of order: the groups
    // follow from the state last applied to the machine's current one.
    engine::Ref<State> _lastAppliedState;
};
