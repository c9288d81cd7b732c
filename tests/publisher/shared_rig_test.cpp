// The rig every game shares reports a played run, pressed through its own buttons, to the analytics service.
#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
#include "publisher/publisher_rig.h"

using namespace engine;

namespace {

void Press(TestWorld& world, const char* name) {
    GameObject* object = world->FindObject(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<Button>()->Press();
}

}  // namespace

TEST(SharedRig, APlayedRunThroughItsButtonsSendsItsProgressionEvents) {
    TestWorld world(PublisherWorldOptions());
    world.WriteFile("pubgame/build.yaml", "name: Pub\nversion: \"2.3\"\nscenes: []\n");
    WriteTestLevels(world);
    auto recording = std::make_unique<RecordingGameAnalytics>();
    RecordingGameAnalytics& analytics = *recording;
    GameAnalyticsService::SetCurrent(std::move(recording));
    world.LoadScene(R"(objects:
  - template: common/rig/flow.yaml
    components:
      - LevelManager: {LevelDataManager: tests/levels.yaml}
)");
    GameplayManager& flow = *GameplayManager::Instance();
    EXPECT_EQ(analytics.Initializations(), 1);
    Press(world, "TapAnywhere");  // the menu's
    world.Frame();
    flow.GameWon();
    Press(world, "TapAnywhere");  // the win screen's
    world.RunFrames(2);
    flow.GameOver();
    Press(world, "TapAnywhere");  // the loss screen's: the ads manager sets the replay up at once
    EXPECT_TRUE(flow.IsInGameplay());
    Press(world, "PauseButton");
    Press(world, "ToMenu");  // set up again behind the menu: a new session, no result
    world.Frame();
    using enum ProgressionStatus;
    const std::vector<ProgressionEvent> expected = {
        {Start, {"2.3", "game"}, {}},
        {Start, {"2.3", "00000"}, {}},
        {Complete, {"2.3", "00000"}, {}},
        {Start, {"2.3", "00001"}, {}},
        {Complete, {"2.3", "game", "00001"}, {}},
        {Fail, {"2.3", "00001"}, {}},
        {Start, {"2.3", "game"}, {}},
        {Start, {"2.3", "00001"}, {}},
        {Start, {"2.3", "game"}, {}},
    };
    EXPECT_EQ(analytics.Events(), expected);
}
