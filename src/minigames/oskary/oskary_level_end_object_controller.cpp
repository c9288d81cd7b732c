/*
 * Swaps visibility between the whole object and its broken versions; ResetVisibility undoes an
 * earlier Deactivate, so a block can be used again.
 */
#include "minigames/oskary/oskary_level_end_object_controller.h"

#include "engine/object/game_object.h"

DESCRIBE(OskaryLevelEndObjectController, engine::Component) {
    FIELDS(OnObjectDeactivate, OnObjectDeactivateInt, _objectToDeactivate, _objectsToActivateList);
    OPERATIONS(ResetVisibility, Deactivate);
}

void OskaryLevelEndObjectController::ResetVisibility() {
    if (engine::GameObject* whole = _objectToDeactivate.Get()) whole->SetActive(true);
    for (const auto& broken : _objectsToActivateList) {
        if (engine::GameObject* object = broken.Get()) object->SetActive(false);
    }
}

void OskaryLevelEndObjectController::Deactivate(int index) {
    if (engine::GameObject* whole = _objectToDeactivate.Get()) whole->SetActive(false);
    // An index outside the list hides the whole object and shows nothing in its place, yet both
    // events still fire with the index as given.
    if (index >= 0 && index < ObjectCount()) {
        if (engine::GameObject* broken = _objectsToActivateList[static_cast<size_t>(index)].Get())
            broken->SetActive(true);
    }
    OnObjectDeactivate.Invoke();
    OnObjectDeactivateInt.Invoke(index);
}
