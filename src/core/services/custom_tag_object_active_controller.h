// A gameplay behaviour that switches groups of objects on when any of their tags is present in the scene.
#pragma once

#include <string>
#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/game_object.h"

class State;

struct CustomTagObjectData {
    static void Describe(engine::Type<CustomTagObjectData>& type);

    // Any one of them present activates the objects; none listed never does.
    std::vector<std::string> TagsRequiredList;
    std::vector<engine::Ref<engine::GameObject>> ObjectList;
};

class CustomTagObjectActiveController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<CustomTagObjectActiveController>& type);
    static CustomTagObjectActiveController* Instance();

    void OnGameStateChanged(State* oldState, State* newState);
    void Setup() override;
    // Applies one frame later, so that tag sources destroyed or spawned by the unset count.
    void Unsetup(bool isQuittingGameplay) override;
    void Apply();

private:
    void Created() override;
    engine::Routine ApplyCRT();

    std::vector<CustomTagObjectData> _tagObjectDataList;
};
