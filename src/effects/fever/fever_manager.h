// FeverManager: a timed fever state that scenes switch on and that ends by itself or with the level.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"

class FeverManager : public engine::Component {
public:
    static void Describe(engine::Type<FeverManager>& type);
    static FeverManager* Instance();

    // Starts a timer of FeverDuration beside any running one: the first to run out ends the fever.
    void StartFever();
    // From outside (`internalTimeout` false) every timer stops too. Announced even when no fever was on.
    void StopFever(bool internalTimeout);

    float FeverDuration = 5.0f;  // seconds of game time
    // (in fever, ended by its own timer); a start raises (true, true).
    SafeEvent<bool, bool> OnIsInFeverChanged;
    bool IsInFever = false;

private:
    void Started() override;
    void LevelEnded(int levelIndex);
    engine::Routine FeverCRT();
};
