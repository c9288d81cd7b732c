// Settles the player's A/B cohort once per run from the publisher's cohort name, with developer overrides.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"

class QuorvaneVorlundCohortManager : public engine::Component {
public:
    static void Describe(engine::Type<QuorvaneVorlundCohortManager>& type);

    static QuorvaneVorlundCohortManager* Instance();

    // The saved override, then the override, then the settled index; read before the index is settled it
    // logs an error and fixes the index at 0.
    int FinalCohortIndex();
    // The cohort service's debug menu; the service is not part of the game.
    void ShowVorlundCohortDebugMenu() {}

    bool ShouldOverrideCohortIndex = false;
    int OverrideCohortIndexValue = 0;
    int OverrideSavedCohortIndexValue = -1;  // used when 0 or more
    int CohortIndex = -1;                    // -1 until settled
    // Raised once, when the manager starts, with FinalCohortIndex.
    SafeEvent<int> OnCohortIndexSet;
    // The publisher's cohort names in index order.
    std::vector<std::string> SpecialCohortNames;

private:
    void Started() override;
    // The name the cohort service reports: empty, since the service is not part of the game.
    std::string ReportedCohortName() const { return {}; }
};
