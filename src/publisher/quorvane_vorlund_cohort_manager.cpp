/*
 * Turns a reported cohort name into an index and announces it. Started looks the name up in
 * SpecialCohortNames, stores its position and raises OnCohortIndexSet; readers go through
 * FinalCohortIndex, which puts the overrides ahead of the stored value. Code that needs the
 * settled index should wait for the event.
 */
#include "publisher/quorvane_vorlund_cohort_manager.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"

DESCRIBE(QuorvaneVorlundCohortManager, engine::Component) {
    FIELDS(ShouldOverrideCohortIndex, OverrideCohortIndexValue, OverrideSavedCohortIndexValue, CohortIndex,
           SpecialCohortNames);
    OPERATIONS(ShowVorlundCohortDebugMenu);
}

QuorvaneVorlundCohortManager* QuorvaneVorlundCohortManager::Instance() {
    return FindSceneSingleton<QuorvaneVorlundCohortManager>();
}

int QuorvaneVorlundCohortManager::FinalCohortIndex() {
    if (OverrideSavedCohortIndexValue >= 0) return OverrideSavedCohortIndexValue;
    if (ShouldOverrideCohortIndex) return OverrideCohortIndexValue;
    if (CohortIndex != -1) return CohortIndex;
    engine::Log::Error("QVO - QuorvaneCohortManager - CohortIndex not yet set, setting to 0", this);
    // Storing 0 means the error is logged once rather than on each read; Started still writes its
    // own result over it later.
    CohortIndex = 0;
    return 0;
}

void QuorvaneVorlundCohortManager::Started() {
    const std::string name = ReportedCohortName();
    int index = 0;
    if (!name.empty()) {
        // The index is the position of the first match: with three names, the last one gives 2.
        // Reordering the list therefore changes what every index means.
        const auto found = std::find(SpecialCohortNames.begin(), SpecialCohortNames.end(), name);
        if (found != SpecialCohortNames.end()) {
            index = static_cast<int>(found - SpecialCohortNames.begin());
        } else {
            engine::Log::Error("QVO - QuorvaneCohortManager - Invalid Cohort Name \"" + name +
                                   "\", setting cohort index to 0",
                               this);
        }
    }
    CohortIndex = index;
    engine::Log::Warning("QVO - QuorvaneVorlundCohortManager - Cohort Index = " + std::to_string(index),
                         this);
    // CohortIndex must be stored before this call, or FinalCohortIndex could take it as unset.
    // Listeners receive an active override rather than the looked-up index.
    OnCohortIndexSet.Invoke(FinalCohortIndex());
}
