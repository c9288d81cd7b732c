/*
 * Switches lists of objects on or off according to which custom tags the scene's tag sources
 * carry. Apply does the work, looking the sources up afresh each time; it runs in Setup, one frame
 * after Unsetup, and on certain entries into the menu state.
 */
#include "core/services/custom_tag_object_active_controller.h"

#include <algorithm>
#include <unordered_set>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/services/scene_tags.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(CustomTagObjectData) { FIELDS(TagsRequiredList, ObjectList); }

DESCRIBE(CustomTagObjectActiveController, GameplayBehaviourBase) {
    FIELDS(_tagObjectDataList);
    OPERATIONS(Apply);
}

CustomTagObjectActiveController* CustomTagObjectActiveController::Instance() {
    return FindSceneSingleton<CustomTagObjectActiveController>();
}

void CustomTagObjectActiveController::Created() {
    if (GameplayManager* manager = GameplayManager::Instance()) {
        manager->OnGameStateChanged.AddListener(this, &CustomTagObjectActiveController::OnGameStateChanged);
    }
}

void CustomTagObjectActiveController::OnGameStateChanged(State* oldState, State* newState) {
    // The menu counts when it is the first state, with no old one, or when it follows
    // GameStatePostOver; coming from another state applies nothing here.
    if (dynamic_cast<GameStateMenu*>(newState) && (!oldState || dynamic_cast<GameStatePostOver*>(oldState))) {
        Apply();
    }
}

void CustomTagObjectActiveController::Setup() { Apply(); }

void CustomTagObjectActiveController::Unsetup(bool /*isQuittingGameplay*/) {
    StartRoutine("ApplyCRT", ApplyCRT());
}

engine::Routine CustomTagObjectActiveController::ApplyCRT() {
    // Waiting a frame lets Apply see the tag sources as they stand after the current frame's
    // changes.
    co_await engine::NextFrame();
    Apply();
}

void CustomTagObjectActiveController::Apply() {
    std::unordered_set<std::string> present;
    for (CustomTagSource* source : engine::FindAll<CustomTagSource>()) present.insert(source->CustomTag());
    // Entries are applied in order, so an object listed in two of them ends up as the later one
    // decides.
    for (const CustomTagObjectData& data : _tagObjectDataList) {
        // One matching tag is enough, not the whole list: with A and B listed and only B present,
        // the objects go on. An empty tag list matches nothing and switches its objects off.
        const bool active = std::any_of(data.TagsRequiredList.begin(), data.TagsRequiredList.end(),
                                        [&](const std::string& tag) { return present.contains(tag); });
        for (const auto& object : data.ObjectList) {
            if (object) object->SetActive(active);
        }
    }
}
