/*
 * Switches the CanUseInput flag of the shared HorizontalPositionInput as the game flow changes;
 * the flag is kept there, not here. Only Setup waits before switching it on, while Resume does so
 * at once.
 */
#include "minigames/crendle/crendle_input_manager.h"

#include "core/utilities/scene_singleton.h"
#include "toolkit/input/horizontal_position_input.h"

DESCRIBE(CrendleInputManager, GameplayBehaviourBase) {
    FIELDS(DelayOnSetupBeforeCanUseInput, HorizontalPositionInput);
    OPERATIONS(Setup, Pause, Resume, Stop, Unsetup, DelaySetUseInput);
}

CrendleInputManager* CrendleInputManager::Instance() { return FindSceneSingleton<CrendleInputManager>(); }

bool CrendleInputManager::CanUseInput() const { return HorizontalPositionInput->CanUseInput; }

void CrendleInputManager::SetCanUseInput(bool value) { HorizontalPositionInput->CanUseInput = value; }

void CrendleInputManager::Setup() {
    CallLater("DelaySetUseInput", DelayOnSetupBeforeCanUseInput, [this] { DelaySetUseInput(); });
}

void CrendleInputManager::DelaySetUseInput() { SetCanUseInput(true); }

void CrendleInputManager::Pause() {
    SetCanUseInput(false);
    // A delayed call still pending from Setup would otherwise turn the input back on during the
    // pause.
    CancelCalls("DelaySetUseInput");
}

void CrendleInputManager::Resume() {
    SetCanUseInput(true);
    CancelCalls("DelaySetUseInput");
}

void CrendleInputManager::Stop() { Pause(); }

void CrendleInputManager::Unsetup(bool /*isQuittingGameplay*/) { Pause(); }
