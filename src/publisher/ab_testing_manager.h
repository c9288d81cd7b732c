// Holds one variant per A/B cohort and runs the current cohort's setup components once per run, then sets
// up the in-gameplay skip button.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "publisher/custom_ab_testing_behaviours.h"

namespace Quorvane {

struct SetupableDataPerCohort {
    static void Describe(engine::Type<SetupableDataPerCohort>& type);

    std::string Name = "Empty";
    std::vector<engine::Ref<CustomABTestingBehaviourBase>> CustomAbTestingBehaviourList;
};

class ABTestingManager : public engine::Component {
public:
    static void Describe(engine::Type<ABTestingManager>& type);

    static ABTestingManager* Instance();

    // Entry `index`; outside the list, an error and entry 0; none for an empty list.
    SetupableDataPerCohort* GetDataForIndex(int index);
    SetupableDataPerCohort* GetCurrentCohortData();
    void SetupStartingCohortData();
    void OnCohortIndexSet(int cohortIndex);
    // One entry, "Control", with no behaviours. Run for a manager whose list is left empty in content.
    void Reset();

    std::vector<SetupableDataPerCohort> SetupableDataPerCohortList;

private:
    // Applies the variant at once when the cohort is settled, else when it is.
    void Started() override;
    void AuthoringReset() override;
};

}  // namespace Quorvane
