// The developer overlay of the shared rig, driven by the pointer: its tap pattern, options that change the
// running game, and its close button.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/currency_controller.h"
#include "engine/input/input.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "interface/developer_options/developer_options_controller.h"
#include "interface/developer_options/developer_options_property.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using namespace Quorvane::DeveloperOptions;  // NOLINT(google-build-using-namespace)
using testing_support::TestWorld;

namespace {

class DeveloperOverlayRig : public testing::Test {
protected:
    // The preferences, the level file and the screen size are in place before the scene loads,
    // because the scene names tests/levels.yaml. The closing frame lets the loaded objects run
    // once before a test touches them.
    void SetUp() override {
        world->SetPreferences(&store);
        WriteTestLevels(world);
        world->GetInput().SetScreenSize(540, 960);
        world.LoadScene(R"(objects:
  - template: common/rig/flow.yaml
    components: [{LevelManager: {LevelDataManager: tests/levels.yaml}}]
)");
        world.Frame();
    }

    // Press and release fall in separate frames, so the game sees the pointer go down in one frame
    // and up in the next. Each tap therefore advances the world by two frames.
    void Tap(engine::Vector2 at) {
        world.Press(at);
        world.Frame();
        world.Release(at);
        world.Frame();
    }

    // Drops z and uses the world position as a pointer position, which holds for UI objects whose
    // world units are screen pixels.
    static engine::Vector2 Where(const engine::GameObject& object) {
        const engine::Vector3 p = object.GetTransform().Position();
        return {p.x, p.y};
    }

    // On the 540 by 960 screen these points lie near the bottom left, top right and bottom right
    // corners, in that order. The taps are real pointer input, so they also reach the game
    // underneath.
    void OpenByPattern() {
        Tap({40, 40});
        Tap({500, 920});
        Tap({500, 40});
    }

    engine::GameObject& Overlay() { return At("Flow/UI/DeveloperOptions"); }
    // The index counts the children of Features from zero. It has to be kept in step with the id
    // passed to Feature(), since nothing here ties the two together.
    engine::GameObject& FeatureButton(size_t index) {
        return Overlay().GetTransform().Find("Features")->Child(index)->GetGameObject();
    }
    DeveloperOptionsDataSO& Feature(const char* id) {
        return *Overlay().GetComponent<DeveloperOptionsController>()->Data->GetFeatureByID(id);
    }
    // The first control of that kind on the page shown.
    template <class T>
    T& Shown() {
        // Passing false leaves out controls on inactive objects, so pages that are not shown do
        // not count. The check below turns an empty result into a readable failure, since front()
        // on an empty vector is undefined.
        const auto controls = Overlay().GetComponentsInChildren<T>(false);
        if (controls.empty()) throw std::runtime_error("no control shown");
        return *controls.front();
    }

    TestWorld world;
    engine::PreferenceStore store;
};

}  // namespace

TEST_F(DeveloperOverlayRig, TheTapPatternOpensItAndItsOptionsChangeTheRunningGame) {
    auto& canvas = *Overlay().GetComponent<engine::Canvas>();
    EXPECT_FALSE(canvas.IsEnabled());
    OpenByPattern();  // the first tap also starts the level
    // An assertion, because each later tap needs the overlay open to hit its target.
    ASSERT_TRUE(canvas.IsEnabled());
    ASSERT_TRUE(GameplayManager::Instance()->IsInGameplay());

    // Play: a reflected switch that the game flow obeys.
    Tap(Where(Shown<engine::Toggle>().GetGameObject()));
    EXPECT_TRUE(GameplayManager::Instance()->OverridePreventLose);
    // The message is announced before GameOver() logs it.
    world.ExpectError("GameOver() - OverridePreventLose is true");
    GameplayManager::Instance()->GameOver();
    EXPECT_TRUE(GameplayManager::Instance()->IsInGameplay()) << "the level cannot be lost";

    // Time: the game's speed, taken back up after a pause resets the clock.
    Tap(Where(FeatureButton(1)));
    auto& speed = dynamic_cast<DevOpsLimitedFloat&>(*Feature("Time").GetPropertyByID("time_scale"));
    Tap(Where(Shown<engine::Slider>().GetGameObject()));
    // The tolerance covers the conversion from a tap position to a slider value. The clock is then
    // compared exactly, since it must carry the very number the option holds.
    EXPECT_NEAR(speed.CurrentValue, 1.625f, 0.05f);
    EXPECT_EQ(engine::Time::Scale(), speed.CurrentValue);
    At("Flow/States/Paused").GetComponent<State>()->ChangeToThisState();
    world.Frame();
    EXPECT_EQ(engine::Time::Scale(), 0.0f) << "a pause still stops the clock";
    At("Flow/States/Gameplay").GetComponent<State>()->ChangeToThisState();
    world.Frame();
    // Compared with the chosen speed and not with 1, so a return to play that merely restarts the
    // clock at normal speed fails here.
    EXPECT_EQ(engine::Time::Scale(), speed.CurrentValue);

    // Coins: the saved balance, shown by the HUD's counter.
    Tap(Where(FeatureButton(2)));
    auto& coins = dynamic_cast<DevOpsLimitedInt&>(*Feature("Coins").GetPropertyByID("coins"));
    Tap(Where(Shown<engine::Slider>().GetGameObject()));
    EXPECT_NEAR(coins.CurrentValue, 2500, 50);
    EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), coins.CurrentValue);
    // Reads the preference store directly, which shows that the new balance was saved as well as
    // held in memory.
    EXPECT_EQ(store.GetInt(CurrencyController::PPKey_Currency), coins.CurrentValue);

    Tap(Where(Overlay().GetTransform().Find("Close")->GetGameObject()));
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_FALSE(Overlay().GetComponent<DeveloperOptionsController>()->IsVisible);
}

TEST_F(DeveloperOverlayRig, AReflectedLevelIndexPicksTheNextLevel) {
    OpenByPattern();
    // Starting from level 0, the ordinary next level would be 1. The 2 expected at the end can
    // then come from the override alone.
    ASSERT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 0);
    auto& slider =
        *Overlay().GetTransform().Find("Pages")->GetGameObject().GetComponentInChildren<engine::Slider>(
            false);
    slider.SetValue(2.0f);
    EXPECT_EQ(LevelManager::Instance()->OverrideNextLevelIndex, 2);
    GameplayManager::Instance()->GameWon();
    world.RunFrames(3);
    // The win is given a few frames to settle before PostOver is entered by hand, and the index is
    // read after further frames.
    At("Flow/States/PostOver").GetComponent<State>()->ChangeToThisState();
    world.RunFrames(3);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 2);
}
