// The haptics setting, the flow bridge and the emit table, heard through a recording back end.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progress/lives_controller.h"
#include "effects/haptics/vibration_bridge.h"
#include "effects/haptics/vibration_manager.h"
#include "engine/device/haptics.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

RecordingHaptics& Record() {
    auto recorder = std::make_unique<RecordingHaptics>();
    RecordingHaptics& heard = *recorder;
    Haptics::SetCurrent(std::move(recorder));
    return heard;
}

std::vector<std::string> Calls(const RecordingHaptics& haptics) {
    std::vector<std::string> calls;
    for (const auto& call : haptics.Calls())
        calls.push_back(call.what + " " + std::string(HapticKindName(call.kind)));
    return calls;
}

}  // namespace

TEST(VibrationManager, TheSavedSettingGatesEveryRequest) {
    const struct {
        int saved;  // -1: nothing saved
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("saved {}", c.saved));
        TestWorld world;
        PreferenceStore store;
        if (c.saved >= 0) store.SetInt("PPKey_CanUseVibration", c.saved);
        world->SetPreferences(&store);
        RecordingHaptics& haptics = Record();
        auto& manager = world.Spawn<VibrationManager>("Vibration");
        EXPECT_EQ(VibrationManager::Instance(), &manager);
        EXPECT_EQ(manager.CanUseVibration, c.on);
        manager.VibrateWarning();
        manager.VibrateAdvancedHapticPattern("{}", {0, 40, 20, 40}, {0, 255, 0, 128},
                                             HapticFeedbackType::Failure);
        manager.VibrateContinuous(0.5f, 0.25f, 1.0f, HapticFeedbackType::SoftImpact);
        manager.StopVibrateContinous();
        manager.StopVibrateContinous();
        if (!c.on) {
            EXPECT_TRUE(haptics.Calls().empty());
            continue;
        }
        ASSERT_EQ(haptics.Calls().size(), 4u) << "the second stop has nothing to stop";
        EXPECT_EQ(haptics.Calls()[0].kind, HapticKind::Warning);
        EXPECT_EQ(haptics.Calls()[1].timings, (std::vector<int64_t>{0, 40, 20, 40}));
        EXPECT_EQ(haptics.Calls()[1].amplitudes, (std::vector<int>{0, 255, 0, 128}));
        EXPECT_EQ(haptics.Calls()[1].repeat, -1) << "played once";
        EXPECT_EQ(haptics.Calls()[1].kind, HapticKind::Failure);
        EXPECT_EQ(haptics.Calls()[2].intensity, 0.5f);
        EXPECT_EQ(haptics.Calls()[2].kind, HapticKind::Soft);
        EXPECT_EQ(haptics.Calls()[3].what, "stop");
    }
}

TEST(VibrationManager, TurningTheSettingOffSavesItAndSilencesStop) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    RecordingHaptics& haptics = Record();
    auto& manager = world.Spawn<VibrationManager>("Vibration");
    manager.VibrateContinuous(1.0f, 1.0f, 2.0f, HapticFeedbackType::HeavyImpact);
    manager.SetCanUseVibration(false);
    EXPECT_EQ(store.GetInt("PPKey_CanUseVibration", -1), 0);
    manager.StopVibrateContinous();
    manager.Vibrate(HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(haptics.Calls().size(), 1u);
    manager.SetCanUseVibration(true);
    EXPECT_EQ(store.GetInt("PPKey_CanUseVibration", -1), 1);
    manager.Vibrate(HapticFeedbackType::None);
    manager.StopVibrateContinous();
    EXPECT_EQ(haptics.Calls().back().what, "stop") << "the continuous haptic is still marked as running";
}

TEST(VibrationBridge, LostLivesWarnUntilTheLastThenTheGameOverFails) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    RecordingHaptics& haptics = Record();
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("", "", "Menu", R"(  - name: Feedback
    components: [VibrationManager, VibrationBridge, {LivesController: {InitialLives: 3}}, LivesBridge]
)"));
    world.Frame();
    GameplayManager::Instance()->GoToSetup();
    world.Frame();
    LivesController& lives = *LivesController::Instance();
    for (int i = 0; i < 3 && GameplayManager::Instance()->IsInGameplay(); ++i) {
        lives.LoseALife();
        world.Frame();
    }
    std::vector<std::string> kinds;
    for (const auto& call : haptics.Calls()) kinds.emplace_back(HapticKindName(call.kind));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Warning", "Warning", "Failure"}));
}

TEST(VibrationEmitController, TableLookupAndTheGameTimeGap) {
    TestWorld world;
    RecordingHaptics& haptics = Record();
    world.LoadScene(R"(objects:
  - name: Haptics
    components:
      - VibrationManager
      - VibrationEmitController:
          UseGlobalTimeLimitBetweenVibrations: true
          VibrationDataList: [{ID: Hit, HapticType: HeavyImpact}, {ID: Hit, HapticType: Selection}]
      - {VibrationEmitInvoker: {ID: Hit}}
      - {VibrationEmitInvoker: {UseID: false, HapticType: SoftImpact}}
)");
    auto invokers = world->FindObject("Haptics")->GetComponents<VibrationEmitInvoker>();
    invokers[0]->Vibrate();
    world.RunSeconds(0.05f);
    invokers[0]->Vibrate();
    EXPECT_EQ(haptics.Calls().size(), 1u) << "0.05 s is inside the gap";
    world.RunSeconds(0.06f);
    invokers[0]->Vibrate("Nobody");  // uses up the gap, plays nothing
    invokers[1]->Vibrate();
    world.RunSeconds(0.1f);
    invokers[1]->Vibrate();
    EXPECT_EQ(Calls(haptics), (std::vector<std::string>{"impact Heavy", "impact Soft"}))
        << "the first row wins";
}
