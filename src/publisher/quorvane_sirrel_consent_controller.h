// The boot scene's one job: load the game scene and let it replace the boot scene once consent allows.
#pragma once

#include "engine/object/component.h"
#include "engine/time/routine.h"

class QuorvaneSirrelConsentController : public engine::Component {
public:
    static void Describe(engine::Type<QuorvaneSirrelConsentController>& type);

    // The consent flow's answer: the loaded game scene may activate.
    void OnConsentApplied();

private:
    // Allows activation at once, then starts CRT.
    void Started() override;
    engine::Routine CRT();

    bool _allowSceneActivation = false;  // while false the loaded game scene is held back
};
