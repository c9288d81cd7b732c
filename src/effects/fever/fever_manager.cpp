/*
 * Runs the fever state as a flag, an event and a timer routine. StartFever sets the flag and
 * starts FeverCRT, and the timer or the end of the level leads to StopFever.
 */
#include "effects/fever/fever_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/time/clock.h"

DESCRIBE(FeverManager, engine::Component) {
    FIELDS(FeverDuration, IsInFever);
    OPERATIONS(StartFever, StopFever);
}

FeverManager* FeverManager::Instance() { return FindSceneSingleton<FeverManager>(); }

void FeverManager::Started() {
    GameplayManager& gameplay = Must(GameplayManager::Instance());
    gameplay.OnGameOver.AddListener(this, &FeverManager::LevelEnded);
    gameplay.OnGameWon.AddListener(this, &FeverManager::LevelEnded);
}

void FeverManager::LevelEnded(int /*levelIndex*/) { StopFever(false); }

void FeverManager::StartFever() {
    IsInFever = true;
    OnIsInFeverChanged.Invoke(true, true);
    StartRoutine("FeverCRT", FeverCRT());
}

void FeverManager::StopFever(bool internalTimeout) {
    // On a timeout the call comes from FeverCRT itself, which is about to end, so it is not
    // stopped here.
    if (!internalTimeout) StopRoutine("FeverCRT");
    IsInFever = false;
    OnIsInFeverChanged.Invoke(false, internalTimeout);
}

engine::Routine FeverManager::FeverCRT() {
    // The duration is read as the wait begins; a later change affects only later fevers.
    co_await engine::Seconds(FeverDuration);
    StopFever(true);
}
