/*
 * Picks the list entry that matches the player's cohort and runs its behaviours. Started does this
 * at once if the cohort index is known, and otherwise waits for the cohort manager's event. Both
 * paths meet in SetupStartingCohortData, which looks the index up afresh.
 */
#include "publisher/ab_testing_manager.h"

#include <fmt/format.h>

#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "publisher/gameplay_rv_placement_manager.h"
#include "publisher/quorvane_vorlund_cohort_manager.h"

namespace Quorvane {

DESCRIBE_RECORD(SetupableDataPerCohort) { FIELDS(Name, CustomAbTestingBehaviourList); }

DESCRIBE(ABTestingManager, engine::Component) {
    FIELDS(SetupableDataPerCohortList);
    OPERATIONS(SetupStartingCohortData, OnCohortIndexSet, Reset);
}

ABTestingManager* ABTestingManager::Instance() { return FindSceneSingleton<ABTestingManager>(); }

void ABTestingManager::AuthoringReset() {
    // Fills an empty list only, so authored cohorts are kept.
    if (SetupableDataPerCohortList.empty()) Reset();
}

void ABTestingManager::Reset() {
    SetupableDataPerCohortList.clear();
    SetupableDataPerCohortList.push_back({"Control", {}});
}

void ABTestingManager::Started() {
    QuorvaneVorlundCohortManager* cohorts = &Must(QuorvaneVorlundCohortManager::Instance());
    // -1 stands for a cohort not yet chosen.
    if (cohorts->CohortIndex != -1) {
        SetupStartingCohortData();
    } else {
        cohorts->OnCohortIndexSet.AddListener(this, &ABTestingManager::OnCohortIndexSet);
    }
}

void ABTestingManager::OnCohortIndexSet(int /*cohortIndex*/) { SetupStartingCohortData(); }

// The pointer leads into the list, so it holds until the list is changed, as by Reset. Index 3 in
// a list of two logs the error and gives entry 0.
SetupableDataPerCohort* ABTestingManager::GetDataForIndex(int index) {
    const int count = static_cast<int>(SetupableDataPerCohortList.size());
    if (index >= 0 && index < count) return &SetupableDataPerCohortList[static_cast<size_t>(index)];
    engine::Log::Error(fmt::format("Invalid data index {} count {}", index, count), this);
    return count > 0 ? &SetupableDataPerCohortList[0] : nullptr;
}

SetupableDataPerCohort* ABTestingManager::GetCurrentCohortData() {
    return GetDataForIndex(Must(QuorvaneVorlundCohortManager::Instance()).FinalCohortIndex());
}

void ABTestingManager::SetupStartingCohortData() {
    engine::Log::Warning("QVO - Setup Starting Cohort Data", this);
    if (SetupableDataPerCohort* data = GetCurrentCohortData()) {
        for (const auto& behaviour : data->CustomAbTestingBehaviourList) behaviour->SetupOnStart();
    }
    // Comes after the behaviours, because one of them may switch this object off, and then its
    // Setup is skipped.
    GameplayRVPlacementManager* skip = GameplayRVPlacementManager::Instance();
    if (skip && skip->GetGameObject().ActiveSelf()) skip->Setup();
}

}  // namespace Quorvane
