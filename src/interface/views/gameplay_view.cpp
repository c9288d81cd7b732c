/*
 * Switches lists of objects on and off as the game state changes. Started applies the current
 * state as if there had been none before, which sets every entry; later changes touch only entries
 * whose listing differs between the last applied state and the current one.
 */
#include "interface/views/gameplay_view.h"

#include <algorithm>

#include "core/flow/game_logic.h"
#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE_RECORD(UIObjectPerStateData) { FIELDS(StateList, GoList); }

DESCRIBE(GameplayView, engine::Component) { FIELDS(UIObjectsPerStateList); }

void UIObjectPerStateData::SetActive(State* oldState, State* newState) {
    const auto listed = [this](State* state) {
        return state && std::any_of(StateList.begin(), StateList.end(),
                                    [state](const engine::Ref<State>& s) { return s.Get() == state; });
    };
    if (!oldState) {
        SetGoListActive(listed(newState));
        return;
    }
    const bool inNew = listed(newState);
    // For an entry listing A and B, going from A to B leaves its objects alone, and going from B
    // to C turns them off.
    if (inNew != listed(oldState)) SetGoListActive(inNew);
}

void UIObjectPerStateData::SetGoListActive(bool value) {
    for (const auto& object : GoList) {
        if (object) object->SetActive(value);
    }
}

void GameplayView::Started() {
    Must(GameplayManager::Instance()).OnGameStateChanged.AddListener(this, &GameplayView::OnGameStateChanged);
    State* current = Must(GameLogic::Instance()).GetCurrentState();
    SetUIObjectsPerState(nullptr, current);
    _lastAppliedState = current;
}

void GameplayView::OnGameStateChanged(State*, State*) {
    // Asks for the current state instead of using the arguments, so the view ends on the state
    // that holds now.
    State* current = Must(GameLogic::Instance()).GetCurrentState();
    SetUIObjectsPerState(_lastAppliedState.Get(), current);
    _lastAppliedState = current;
}

void GameplayView::SetUIObjectsPerState(State* oldState, State* newState) {
    for (UIObjectPerStateData& entry : UIObjectsPerStateList) entry.SetActive(oldState, newState);
}
