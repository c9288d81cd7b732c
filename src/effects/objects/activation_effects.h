// Switching lists of objects and components on and off, and keeping one or a random few of a set active.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

class GameObjectActivateEffect : public engine::Component {
public:
    static void Describe(engine::Type<GameObjectActivateEffect>& type);

    void SetActive();
    void SetInactive();
    // Missing entries are skipped.
    void SetActive(bool value);
    // Each object from its own current flag.
    void ToggleActive();

    std::vector<engine::Ref<engine::GameObject>> GameObjectList;
};

class BehaviourEnableEffect : public engine::Component {
public:
    static void Describe(engine::Type<BehaviourEnableEffect>& type);

    void SetEnabled();
    void SetDisabled();
    void SetEnabled(bool value);
    void ToggleEnabled();

    std::vector<engine::Ref<engine::Component>> BehaviourList;
};

// Keeps exactly one object of its list active, chosen at random.
class EnableRandomObject : public engine::Component {
public:
    static void Describe(engine::Type<EnableRandomObject>& type);

    // An empty list changes nothing; missing entries are skipped, and chosen like any other.
    void Execute();

    bool ExecuteOnEnable = false;
    std::vector<engine::Ref<engine::GameObject>> GameObjectList;
    engine::Ref<engine::GameObject> EnabledObject;  // the last choice

private:
    void Enabled() override;
};

// On enable, keeps a random number of distinct objects of its list active, at most all of them.
class EnableRandomObjectCount : public engine::Component {
public:
    static void Describe(engine::Type<EnableRandomObjectCount>& type);

    engine::Vector2Int CountToEnable{8, 10};  // both ends included
    std::vector<engine::Ref<engine::GameObject>> ObjectList;

private:
    void Enabled() override;
};
