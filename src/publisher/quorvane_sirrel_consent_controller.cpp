#include "publisher/quorvane_sirrel_consent_controller.h"

#include "engine/world/world.h"

DESCRIBE(QuorvaneSirrelConsentController, engine::Component) {
    FIELDS(_allowSceneActivation);
    OPERATIONS(OnConsentApplied);
}

void QuorvaneSirrelConsentController::Started() {
    _allowSceneActivation = true;
    StartRoutine("CRT", CRT());
}

void QuorvaneSirrelConsentController::OnConsentApplied() { _allowSceneActivation = true; }

engine::Routine QuorvaneSirrelConsentController::CRT() {
    const std::shared_ptr<engine::SceneLoad> load = engine::World::Current().LoadSceneAsync(1);
    // A held-back load never reports done, so the flag is handed over every frame rather than after it.
    while (!load->isDone) {
        load->allowActivation = _allowSceneActivation;
        co_await engine::NextFrame();
    }
}
