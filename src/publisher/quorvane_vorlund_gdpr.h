// The consent bridge: announces the consent banner in the menu and can reset the saved consents.
#pragma once

#include <string_view>

#include "core/flow/state.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/time/routine.h"

class QuorvaneVorlundGDPR : public engine::Component {
public:
    static constexpr std::string_view PPKey_ConsentAds = "Vorlund.GDPRConsent.Ads";
    static constexpr std::string_view PPKey_ConsentAnalytics = "Vorlund.GDPRConsent.Analytics";

    static void Describe(engine::Type<QuorvaneVorlundGDPR>& type);

    static QuorvaneVorlundGDPR* Instance();

    // The consent service's screens; the service is not part of the game.
    void ShowGDPRBanner() {}
    void ShowGDPRSettings() {}
    // Writes 0 to both consent keys.
    void ResetGDPRConsent();
    void OnStateChanged(State* /*oldState*/, State* /*newState*/) {}

    bool OverrideSetConsents = false;
    bool OverrideConsentValue = false;
    engine::Ref<engine::GameObject> GDPRButtonRootObject;

private:
    void Started() override;
    engine::Routine CRT();
};
