// Shows one of several objects by the level index, and a menu object while no level runs.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

class LevelBasedEnableObject : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<LevelBasedEnableObject>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

    // How many consecutive levels show the same object; below 1 counts as 1.
    int EachLevelCount = 1;
    engine::Ref<engine::GameObject> MenuEnabledGameObject;
    std::vector<engine::Ref<engine::GameObject>> GameObjectList;

private:
    engine::Ref<engine::GameObject> _enabledObject;
};
