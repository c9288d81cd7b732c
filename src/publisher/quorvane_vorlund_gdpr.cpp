/*
 * Starts a routine that logs the banner announcement one frame after the start, and offers an
 * operation that zeroes the stored consents. The state-change handler it subscribes has an empty
 * body, so state changes have no effect here.
 */
#include "publisher/quorvane_vorlund_gdpr.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/storage/preference_store.h"

DESCRIBE(QuorvaneVorlundGDPR, engine::Component) {
    FIELDS(OverrideSetConsents, OverrideConsentValue, GDPRButtonRootObject);
    OPERATIONS(ShowGDPRBanner, ShowGDPRSettings, ResetGDPRConsent);
}

QuorvaneVorlundGDPR* QuorvaneVorlundGDPR::Instance() { return FindSceneSingleton<QuorvaneVorlundGDPR>(); }

void QuorvaneVorlundGDPR::Started() {
    StartRoutine("CRT", CRT());
    Must(GameplayManager::Instance())
        .OnGameStateChanged.AddListener(this, &QuorvaneVorlundGDPR::OnStateChanged);
}

engine::Routine QuorvaneVorlundGDPR::CRT() {
    co_await engine::NextFrame();
    engine::Log::Warning("QVO - Menu - Showing GDPR Banner", this);
}

void QuorvaneVorlundGDPR::ResetGDPRConsent() {
    // Without a preference store the reset does nothing and reports nothing.
    if (engine::PreferenceStore* store = engine::World::Current().Preferences()) {
        store->SetInt(PPKey_ConsentAds, 0);
        store->SetInt(PPKey_ConsentAnalytics, 0);
    }
}
