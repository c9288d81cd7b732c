/*
 * Keeps the tutorial-completed flag in memory and in the saved values. Creation loads the flag and
 * then subscribes to the game-won event; a win during the tutorial sets the flag and writes it
 * back at once, as the other setters do.
 */
#include "core/flow/tutorial_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/storage/saved_values.h"

// Created with the other saved-value loaders, before the game logic chooses a level.
DESCRIBE(TutorialManager, engine::Component) {
    FIELDS(UseTutorial, IsPlayingTutorial, DidPlayTutorial);
    OPERATIONS(SetDidPlayTutorial, ClearSave, Save, Load);
    PRIORITY(-200);
}

TutorialManager* TutorialManager::Instance() { return FindSceneSingleton<TutorialManager>(); }

void TutorialManager::Created() {
    Load();
    Must(GameplayManager::Instance()).OnGameWon.AddListener(this, &TutorialManager::OnGameWon);
}

// A missing key reads as 0, so a new player counts as not having played it; only a stored 1 means
// completed.
void TutorialManager::Load() { DidPlayTutorial = engine::SavedValues::GetInt(PPKey_DidPlayTutorial, 0) == 1; }

void TutorialManager::Save() { engine::SavedValues::SetInt(PPKey_DidPlayTutorial, DidPlayTutorial ? 1 : 0); }

void TutorialManager::OnGameWon(int /*index*/) {
    // Wins of ordinary levels leave the flag and the save untouched.
    if (!IsPlayingTutorial) return;
    DidPlayTutorial = true;
    Save();
}

void TutorialManager::SetDidPlayTutorial(bool value) {
    DidPlayTutorial = value;
    Save();
}

void TutorialManager::ClearSave() {
    DidPlayTutorial = false;
    Save();
}
