// Consent, cross promotion and the publisher bridges follow the game flow.
#include <gtest/gtest.h>

#include "engine/device/local_time.h"
#include "engine/storage/preference_store.h"
#include "publisher/publisher_rig.h"
#include "publisher/quorvane_pelto_bridge.h"
#include "publisher/quorvane_vorlund_gdpr.h"

using namespace engine;

// Drives the shared game rig through its states and checks what the consent, cross promotion and
// Pelto components log, save or word in response. State changes come from the flow manager or
// straight from the game logic. Where saved values matter, a preference store is handed to the
// world before the rig loads, and where durations matter, the local clock is overridden so they
// come out exact.
TEST(QuorvaneVorlundCrossPromo, ShowsInTheMenuAndOnGameOverOnly) {
    TestWorld world(PublisherWorldOptions());
    PublisherRig rig(world, "  - {name: Promo, components: [QuorvaneVorlundCrossPromo]}\n",
                     "ShouldAutoGoToNextState: false");
    // Its own first call, then the flow manager's replay of the first change.
    EXPECT_EQ(world.CountLogged("QVO - Show Cross Promo"), 2) << "started in the menu";
    EXPECT_EQ(world.CountLogged("QVO - Hide Cross Promo"), 0);
    rig.flow->GoToSetup();  // Setup, then Gameplay
    // One call hides it twice because the flow passes through Setup and then Gameplay, and
    // entering each of them hides the promotion.
    EXPECT_EQ(world.CountLogged("QVO - Hide Cross Promo"), 2);
    rig.flow->GameOver();
    EXPECT_EQ(world.CountLogged("QVO - Show Cross Promo"), 3);
    rig.logic->ChangeState<GameStatePostOver>();
    EXPECT_EQ(world.CountLogged("QVO - Hide Cross Promo"), 3);
}

TEST(QuorvaneVorlundGDPR, AnnouncesTheBannerAFrameInAndResetsTheConsents) {
    TestWorld world(PublisherWorldOptions());
    PreferenceStore store;
    world->SetPreferences(&store);
    // Starts from a granted consent, so the 0 read at the end shows that the reset overwrote it.
    store.SetInt("Vorlund.GDPRConsent.Ads", 1);
    PublisherRig rig(world, "  - {name: Consent, components: [QuorvaneVorlundGDPR]}\n");
    EXPECT_FALSE(world.Logged("QVO - Menu - Showing GDPR Banner"));
    world.Frame();
    EXPECT_EQ(world.CountLogged("QVO - Menu - Showing GDPR Banner"), 1);
    rig.flow->GoToSetup();
    QuorvaneVorlundGDPR::Instance()->ResetGDPRConsent();
    EXPECT_EQ(store.GetInt("Vorlund.GDPRConsent.Ads", -1), 0);
    // This key was not stored beforehand. The fallback of -1 tells a written 0 from a missing key.
    EXPECT_EQ(store.GetInt("Vorlund.GDPRConsent.Analytics", -1), 0);
}

TEST(QuorvanePeltoBridge, MarksTheFirstLaunchAndWordsSessionsAndLevels) {
    PreferenceStore store;
    TestWorld world(PublisherWorldOptions());
    // Has to come before the rig loads its scene, since the bridge writes its launch flag while
    // loading.
    world->SetPreferences(&store);
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 0, 0});
    EXPECT_FALSE(store.HasKey("PeltoLaunched"));
    PublisherRig rig(world,
                     "  - {name: Pelto, components: [QuorvanePeltoBridge]}\n"
                     "  - {name: Ads, components: [QuorvaneVorlundAdsManager]}\n"
                     "  - {name: Tracking, components: [ClavetToBrevickEventTrackingBridge]}\n");
    EXPECT_EQ(store.GetInt("PeltoLaunched"), 1);
    auto* pelto = FindFirst<QuorvanePeltoBridge>();
    rig.flow->GoToSetup();  // the first session of the run
    EXPECT_EQ(pelto->LastEventText(), "ProgressionStatus.Start Level 1");
    // The session began at 17:00:00, so pausing at 17:00:45 words 45 seconds played.
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 0, 45});
    world->SetApplicationPaused(true);
    EXPECT_EQ(pelto->LastEventText(), "Session:1:Played 45");
    world->SetApplicationPaused(false);
    EXPECT_EQ(pelto->LastEventText(), "Session:1:Played 45") << "resuming words nothing";
    rig.flow->GameOver();
    EXPECT_EQ(pelto->LastEventText(), "ProgressionStatus.Fail Level 1");
    // Two menus in a row end the session once: the second keeps the first's end time.
    rig.flow->GoToMenu();
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 2, 0});
    rig.logic->ChangeState<GameStatePaused>();
    rig.logic->ChangeState<GameStateMenu>();
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 3, 30});
    std::string sessionText;
    // GoToSetup runs on into Gameplay, whose level start replaces the session text. This listener
    // is added after the bridge's own, so it copies the text while it is still there.
    rig.flow->OnSessionStart.AddListener(nullptr, [&] { sessionText = pelto->LastEventText(); });
    rig.flow->GoToSetup();
    // The first menu was entered at 17:00:45 and the new session starts at 17:03:30, which is 165
    // seconds or 2.75 minutes. Had the second menu at 17:02:00 moved the end time, the text would
    // say 1.5.
    EXPECT_EQ(sessionText, "Session:2:Started 2.75");
    rig.flow->GameWon();
    EXPECT_EQ(pelto->LastEventText(), "ProgressionStatus.Complete Level 1");
    pelto->ClearSavedKeys();
    EXPECT_FALSE(store.HasKey("PeltoLaunched"));

    // A later run finds the flag set and leaves it.
    store.SetInt("PeltoLaunched", 1);
    TestWorld later(PublisherWorldOptions());
    later->SetPreferences(&store);
    PublisherRig again(later, "  - {name: Pelto, components: [QuorvanePeltoBridge]}\n");
    EXPECT_EQ(store.GetInt("PeltoLaunched"), 1);
}

TEST(QuorvanePeltoBridge, WordsNoSessionFromTheHundredthOn) {
    TestWorld world(PublisherWorldOptions());
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 0, 0});
    PublisherRig rig(world, "  - {name: Pelto, components: [QuorvanePeltoBridge]}\n");
    auto* pelto = FindFirst<QuorvanePeltoBridge>();
    // Fires the session event directly, without playing any levels; the rig waits in the menu, so
    // these are sessions 1 to 99. The clock stands still, hence the 0.
    for (int i = 0; i < 99; ++i) rig.flow->OnSessionStart.Invoke();
    EXPECT_EQ(pelto->LastEventText(), "Session:99:Started 0");
    rig.flow->OnSessionStart.Invoke();
    // Neither the hundredth start nor a pause within it may replace the text of session 99.
    world->SetApplicationPaused(true);
    EXPECT_EQ(pelto->LastEventText(), "Session:99:Started 0");
}
