// A count of lives with a loss notification.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"

class LivesController : public engine::Component {
public:
    static void Describe(engine::Type<LivesController>& type);

    static LivesController* Instance();

    void SetNewLives(int value);
    // Only while lives can be lost and some are left.
    void LoseALife();
    void ResetLives() { SetNewLives(InitialLives); }
    bool HasAllLives() const { return CurrentLives == InitialLives; }

    int InitialLives = 3;
    bool CanLoseLives = true;
    SafeEvent<int, int> OnLivesChanged;  // (old count, new count)
    SafeEvent<int> OnLifeLost;           // the new count
    int CurrentLives = 0;
};

// Refills the lives at every level start and loses the level when none is left.
class LivesBridge : public engine::Component {
public:
    static void Describe(engine::Type<LivesBridge>& type);

private:
    void Started() override;
};
