// A publisher component in a scene that lacks a manager it talks to reports the missing one and goes on.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ref/ref.h"
#include "publisher/ab_testing_manager.h"
#include "publisher/gameplay_rv_placement_manager.h"
#include "publisher/publisher_rig.h"
#include "publisher/quorvane_vorlund_ads_manager.h"

using namespace engine;

namespace {

// Runs publisher components in scenes that leave out one manager they depend on, and checks that
// the failure names the missing type. It shows up in two ways. While a scene loads or runs, the
// failure ends as an error in the log, which the world is told to expect. When a test calls a
// method directly, EmptyReference reaches the caller, and the helper catches it and compares its
// text.
void ExpectMissing(const std::function<void()>& call, const std::string& type) {
    try {
        call();
        // Reached only when the call returns normally; a different type of exception is not caught
        // here and fails the test by itself.
        ADD_FAILURE() << "no failure for a missing " << type;
    } catch (const EmptyReference& failure) {
        EXPECT_EQ(std::string(failure.what()), "the scene has no " + type);
    }
}

}  // namespace

TEST(QuorvaneVorlundAdsManager, WithoutTheGameFlowReportsItInsteadOfCrashing) {
    TestWorld world;
    world.ExpectError("the scene has no GameplayManager");
    world.LoadScene("objects:\n  - {name: Ads, components: [QuorvaneVorlundAdsManager]}\n");
    // The failure during loading did not remove the component: its instance can still be fetched
    // and called.
    auto* ads = QuorvaneVorlundAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ExpectMissing([&] { ads->SetShowInterstitialAndGoToPostOver(); }, "GameLogic");
    ExpectMissing([&] { ads->OnInterstitialCompleteCallback(); }, "GameLogic");
    // Both calls above ended in an exception, yet the flag is true, because what is done ahead of
    // the state change is not rolled back.
    EXPECT_TRUE(ads->ShouldShowInterstitial) << "set before the state changes";
}

TEST(PublisherBridges, ReportAMissingAdsOrCohortManagerInsteadOfCrashing) {
    {
        SCOPED_TRACE("skip button without the ads manager");
        TestWorld world(PublisherWorldOptions());
        PublisherRig rig(world, R"(  - name: Skip
    components: [Canvas]
    children:
      - {name: Button, components: [RectTransform, Button]}
  - name: Placement
    components:
      - GameplayRVPlacementManager: {SkipButton: /Skip/Button, ButtonTransform: /Skip/Button, SkipCanvas: /Skip}
)");
        auto* skip = GameplayRVPlacementManager::Instance();
        ExpectMissing([&] { skip->Setup(); }, "QuorvaneVorlundAdsManager");
        ExpectMissing([&] { skip->OnSkipButtonClicked(); }, "QuorvaneVorlundAdsManager");
        // The click logs this line before the missing manager stops it, so the world must still be
        // told to expect it.
        world.ExpectError("Skip Button Clicked - Showing Reward Video");
    }
    {
        SCOPED_TRACE("event tracking without the ads manager");
        TestWorld world(PublisherWorldOptions());
        world.ExpectError("the scene has no QuorvaneVorlundAdsManager");
        PublisherRig rig(world, "  - {name: Tracking, components: [ClavetToBrevickEventTrackingBridge]}\n");
        world.RunFrames(2);
    }
    {
        SCOPED_TRACE("A/B variants without the cohort manager");
        TestWorld world;
        world.ExpectError("the scene has no QuorvaneVorlundCohortManager");
        // Starting the A/B manager already reports the missing cohort manager once in the log; the
        // direct call below meets the same gap and throws.
        world.LoadScene("objects:\n  - {name: AB, components: [ABTestingManager]}\n");
        auto* ab = Quorvane::ABTestingManager::Instance();
        ASSERT_NE(ab, nullptr);
        ExpectMissing([&] { ab->SetupStartingCohortData(); }, "QuorvaneVorlundCohortManager");
    }
}
