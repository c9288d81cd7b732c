// Initialises the app-event service, or waits for another component to, and activates the app at start and
// on every return to the foreground.
#pragma once

#include "engine/object/component.h"
#include "engine/time/routine.h"

class FacebookBridge : public engine::Component {
public:
    static void Describe(engine::Type<FacebookBridge>& type);

    // The service's callbacks.
    void OnInitComplete();
    void OnHideGame(bool isGameShown);

    bool IsSelfInitializing = false;
    bool AreLogsEnabled = false;

private:
    void Started() override;
    void ApplicationPaused(bool paused) override;
    // Never gives up: a scene that leaves initialisation to a component that never does it never activates.
    engine::Routine WaitForFBInitializeCRT();
    void Initialize();
};
