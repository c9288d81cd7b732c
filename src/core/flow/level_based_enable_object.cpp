/*
 * Swaps scene objects as a level starts and ends: Setup hides the menu object and shows the one
 * the level index selects, and Unsetup reverses both.
 */
#include "core/flow/level_based_enable_object.h"

#include <algorithm>

#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(LevelBasedEnableObject, GameplayBehaviourBase) {
    FIELDS(EachLevelCount, MenuEnabledGameObject, GameObjectList, _enabledObject);
}

void LevelBasedEnableObject::Setup() {
    if (MenuEnabledGameObject) MenuEnabledGameObject->SetActive(false);
    const int n = static_cast<int>(GameObjectList.size());
    if (n == 0) return;
    // With EachLevelCount 3 and two objects, indexes 0 to 2 show object 0, 3 to 5 show object 1,
    // and index 7 gives 7 / 3 % 2 = 0 again.
    const int chosen = (Must(LevelManager::Instance()).CurrentLevelIndex() / std::max(1, EachLevelCount)) % n;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& object = *GameObjectList[static_cast<size_t>(i)];
        object.SetActive(i == chosen);
        if (i == chosen) _enabledObject = &object;
    }
}

void LevelBasedEnableObject::Unsetup(bool /*isQuittingGameplay*/) {
    if (_enabledObject) _enabledObject->SetActive(false);
    if (MenuEnabledGameObject) MenuEnabledGameObject->SetActive(true);
}
