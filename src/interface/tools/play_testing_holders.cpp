/*
 * Registers the play-testing settings for reflection and tells whether the combo key condition for
 * the test keys is met.
 */
#include "interface/tools/play_testing_holders.h"

#include "engine/input/key_serializer.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

DESCRIBE(GameplayManagerEditorTestBridge, engine::Component) {
    FIELDS(UseComboKeyForActivation, ComboKeyForActivation, LoseKey, WinKey, RestartKey, PauseResumeKey,
           ResetAndPlayFirstLevelKey, ResumePostOverKey);
}

DESCRIBE(ComponentCountLogController, engine::Component) { FIELDS(ComponentTypeName); }

DESCRIBE(ResolutionListDataSO, engine::DataAsset) { FIELDS(ResolutionList); }

bool GameplayManagerEditorTestBridge::IsComboKeyValid() const {
    // Input is asked only when UseComboKeyForActivation is set; otherwise the first operand
    // already decides.
    return !UseComboKeyForActivation || engine::World::Current().GetInput().KeyHeld(ComboKeyForActivation);
}
