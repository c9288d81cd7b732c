// Scene singletons that the look-up alone stores: with two in a scene, the first one found is the instance.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/floating_text/floating_text_controller.h"
#include "interface/floating_text/floating_text_ui.h"
#include "interface/input_tracker/input_tracker_view.h"
#include "publisher/ab_testing_manager.h"
#include "publisher/gameplay_rv_placement_manager.h"
#include "publisher/quorvane_vorlund_ads_manager.h"
#include "publisher/quorvane_vorlund_cohort_manager.h"
#include "publisher/quorvane_vorlund_cross_promo.h"
#include "publisher/quorvane_vorlund_gdpr.h"
#include "support/test_world.h"
#include "toolkit/physics/rigidbody_trackers.h"

namespace {

// Puts two components of one type into a new world and expects Instance to return the one made
// first. One template serves the whole list of types, so a type in it must be a component with a
// static Instance.
template <class T>
void ExpectTheFirstOfTwoIsTheInstance() {
    // The same lines run for each listed type, so the type's name has to be added to a failure
    // message.
    SCOPED_TRACE(engine::TypeOf<T>().Name());
    // A separate world for each check keeps objects from different types' scenes apart.
    TestWorld world;
    T& first = world.Create("First").AddComponent<T>();
    world.Create("Second").AddComponent<T>();
    // Instance is first asked once both exist. A component that stored itself on creation,
    // overwriting the earlier one, would make Second the answer.
    EXPECT_EQ(T::Instance(), &first);
}

}  // namespace

TEST(SceneSingleton, TheFirstInTheSceneIsTheInstanceNotTheLastMade) {
    ExpectTheFirstOfTwoIsTheInstance<InputTrackerView>();
    ExpectTheFirstOfTwoIsTheInstance<StartCountdownView>();
    ExpectTheFirstOfTwoIsTheInstance<FloatingTextUI>();
    ExpectTheFirstOfTwoIsTheInstance<FloatingTextController>();
    ExpectTheFirstOfTwoIsTheInstance<RigidbodySleepTrackerManager>();
    ExpectTheFirstOfTwoIsTheInstance<GameplayRVPlacementManager>();
    ExpectTheFirstOfTwoIsTheInstance<QuorvaneVorlundGDPR>();
    ExpectTheFirstOfTwoIsTheInstance<QuorvaneVorlundCrossPromo>();
    ExpectTheFirstOfTwoIsTheInstance<QuorvaneVorlundAdsManager>();
    ExpectTheFirstOfTwoIsTheInstance<QuorvaneVorlundCohortManager>();
    ExpectTheFirstOfTwoIsTheInstance<Quorvane::ABTestingManager>();
}
