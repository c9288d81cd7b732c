// The settings views: the panel button, the sound and vibration buttons, the toggle and the volume slider.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "effects/audio/audio_manager.h"
#include "effects/haptics/vibration_manager.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "interface/scene_path.h"
#include "interface/settings/gameplay_settings_views.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The scene that four of the tests load. Its object names are the paths given to At and Get, so a
// rename here must be made there too. References are relative to the object that holds the
// component: "." is that object, "../Panel" its sibling. VibrationSwitch sits outside Panel, so it
// can be used while the panel is closed. The vibration view has its Button on the child Press, and
// no field names it.
constexpr const char* kSettingsScene = R"(objects:
  - name: Services
    components: [AudioManager, VibrationManager]
  - name: UI
    components: [Canvas]
    children:
      - name: Settings
        components:
          - Button
          - GameplaySettingsView:
              SettingsButton: .
              SettingsImageOpened: Opened
              SettingsImageClosed: Closed
              Canvas: ../Panel
        children:
          - {name: Opened, components: [Image]}
          - {name: Closed, components: [Image]}
      - name: VibrationSwitch
        components: [Toggle, VibrationToggle]
      - name: Panel
        components: [Canvas]
        children:
          - name: Sound
            components:
              - Button
              - GameplaySettingsVolumeView: {VolumeImageOn: On, VolumeImageOff: Off, VolumeText: Caption}
            children:
              - {name: On, components: [Image]}
              - {name: Off, components: [Image]}
              - {name: Caption, components: [RichText]}
          - name: Vibration
            components:
              - GameplaySettingsVibrationView: {VibrationImageOn: On, VibrationText: Caption}
            children:
              - {name: Press, components: [Button]}
              - {name: On, components: [Image]}
              - {name: Caption, components: [RichText]}
          - name: Volume
            components: [Slider, VolumeSlider]
)";

// The object must carry a T, since the pointer is dereferenced at once. A wrong path ends earlier,
// with the exception thrown by At.
template <class T>
T& Get(const char* path) {
    return *At(path).GetComponent<T>();
}

std::string Caption(const char* path) { return Get<RichText>(path).GetText(); }

}  // namespace

TEST(GameplaySettings, ThePanelButtonOpensAndClosesAndSetIsOpenedAlwaysRaises) {
    TestWorld world;
    world.LoadScene(kSettingsScene);
    // The scene text does not mark Panel inactive. The view closes it during loading or this
    // frame, so the checks below would mean nothing without it.
    world.Frame();
    auto& view = Get<GameplaySettingsView>("UI/Settings");
    // Counting starts after the first frame, so anything raised while the view sets itself up is
    // left out. The result is dereferenced to read the current count.
    const auto opened = Count(view.OnOpen);
    const auto closed = Count(view.OnClose);
    EXPECT_FALSE(At("UI/Panel").ActiveSelf());
    EXPECT_FALSE(Get<Image>("UI/Settings/Opened").IsEnabled());
    EXPECT_TRUE(Get<Image>("UI/Settings/Closed").IsEnabled());

    Get<Button>("UI/Settings").Press();
    EXPECT_TRUE(view.IsOpened);
    EXPECT_TRUE(At("UI/Panel").ActiveSelf());
    EXPECT_TRUE(Get<Image>("UI/Settings/Opened").IsEnabled());
    EXPECT_FALSE(Get<Image>("UI/Settings/Closed").IsEnabled());
    Get<Button>("UI/Settings").Press();
    EXPECT_FALSE(At("UI/Panel").ActiveSelf());
    EXPECT_EQ(*opened, 1);
    EXPECT_EQ(*closed, 1);

    // The view is already closed, yet OnClose goes from 1 to 2. The two calls below do the same
    // for OnOpen: one opens the panel, the other repeats it, and the count goes from 1 to 3.
    view.SetIsOpened(false);
    EXPECT_EQ(*closed, 2);
    view.SetIsOpened(true);
    view.SetIsOpened(true);
    EXPECT_EQ(*opened, 3);
}

TEST(GameplaySettings, SoundButtonMutesSavesAndShowsASavedMuteAtStart) {
    // World and store are built anew for each pass, so neither the manager nor its saves carry
    // over from the first run to the saved mute.
    for (const bool savedMute : {false, true}) {
        SCOPED_TRACE(savedMute ? "saved mute" : "first run");
        TestWorld world;
        PreferenceStore store;
        world->SetPreferences(&store);
        // Written before the scene loads, because the manager has to find it when it starts. The
        // first run leaves the key absent, which counts as unmuted.
        if (savedMute) store.SetInt(AudioManager::PPKey_IsUnmuted, 0);
        world.LoadScene(kSettingsScene);
        world.Frame();
        // The sound view lies under the closed panel. It is opened and given a frame so that the
        // view has drawn its state before the images are read.
        Get<GameplaySettingsView>("UI/Settings").SetIsOpened(true);
        world.Frame();
        const auto shows = [&](bool on) {
            EXPECT_EQ(Get<Image>("UI/Panel/Sound/On").IsEnabled(), on);
            EXPECT_EQ(Get<Image>("UI/Panel/Sound/Off").IsEnabled(), !on);
            EXPECT_EQ(Caption("UI/Panel/Sound/Caption"), on ? "Sound ON" : "Sound OFF");
        };
        shows(!savedMute);
        Get<Button>("UI/Panel/Sound").Press();
        // One press flips the state, so the new unmuted state equals savedMute: from a first run
        // it becomes false and saves 0, from a saved mute it becomes true and saves 1.
        EXPECT_EQ(AudioManager::Instance()->IsUnmuted(), savedMute);
        EXPECT_EQ(store.GetInt(AudioManager::PPKey_IsUnmuted, -1), savedMute ? 1 : 0);
        shows(savedMute);
    }
}

TEST(GameplaySettings, VibrationButtonFindsItsChildButtonAndShowsWhatTheToggleChanged) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    world.LoadScene(kSettingsScene);
    world.Frame();
    VibrationManager& manager = *VibrationManager::Instance();
    auto& toggle = Get<Toggle>("UI/VibrationSwitch");
    EXPECT_TRUE(toggle.IsOn());
    // Reads the store afresh at each call. The default -1 differs from both saved values, 0 and 1,
    // so it shows that nothing has been written.
    const auto saved = [&] { return store.GetInt(std::string(VibrationManager::PPKey_CanUseVibration), -1); };
    EXPECT_EQ(saved(), -1);  // setting the toggle at start does not write back

    // Changed by the toggle while the panel is closed: the view shows it when it is enabled again.
    toggle.SetIsOn(false);
    // The toggle sets the manager, and the change reaches the store without the panel having been
    // opened.
    EXPECT_FALSE(manager.CanUseVibration);
    EXPECT_EQ(saved(), 0);
    Get<GameplaySettingsView>("UI/Settings").SetIsOpened(true);
    world.Frame();
    EXPECT_EQ(Caption("UI/Panel/Vibration/Caption"), "Vibration OFF");
    EXPECT_FALSE(Get<Image>("UI/Panel/Vibration/On").IsEnabled());

    // Presses the child's button, which proves that the view found it without being told. The
    // value goes from 0 back to 1, and the caption and image follow in the same call, with no
    // frame between.
    Get<Button>("UI/Panel/Vibration/Press").Press();
    EXPECT_TRUE(manager.CanUseVibration);
    EXPECT_EQ(saved(), 1);
    EXPECT_EQ(Caption("UI/Panel/Vibration/Caption"), "Vibration ON");
    EXPECT_TRUE(Get<Image>("UI/Panel/Vibration/On").IsEnabled());
}

TEST(GameplaySettings, VolumeSliderFollowsTheChosenVolumeWithoutLoopingOrMovingOnMute) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    // Saved before loading so that the slider has a value to start from.
    store.SetFloat(AudioManager::PPKey_Volume, 0.3f);
    world.LoadScene(kSettingsScene);
    world.Frame();
    Get<GameplaySettingsView>("UI/Settings").SetIsOpened(true);
    world.Frame();
    auto& slider = Get<Slider>("UI/Panel/Volume");
    AudioManager& manager = *AudioManager::Instance();
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);

    // Attached after the slider has taken the saved 0.3, so that first placement is not among the
    // moves.
    const auto moves = Count(slider.onValueChanged);
    slider.SetValue(0.7f);
    EXPECT_EQ(*moves, 1);  // the manager's echo does not set the slider again
    EXPECT_FLOAT_EQ(manager.CurrentVolumeScale(), 0.7f);
    EXPECT_FLOAT_EQ(store.GetFloat(AudioManager::PPKey_Volume, -1), 0.7f);

    // Muting leaves the chosen volume alone, and the slider shows that volume rather than what is
    // heard.
    manager.SetIsUnmuted(false);
    EXPECT_FLOAT_EQ(slider.Value(), 0.7f);
    manager.ChangeVolume(0.2f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    // One move came from SetValue(0.7) and one from ChangeVolume(0.2), which reaches the slider
    // even while muted. The mute itself added none.
    EXPECT_EQ(*moves, 2);
}

TEST(GameplaySettings, AViewWithoutItsManagerLogsAFailure) {
    TestWorld world;
    // Expected errors are announced before the load that causes them, one call per logged message,
    // so the same text appears twice.
    world.ExpectError("the scene has no VibrationManager");  // when enabled
    world.ExpectError("the scene has no VibrationManager");  // when started
    world.LoadScene(R"(objects:
  - {name: Vibration, components: [GameplaySettingsVibrationView]}
)");
    world.Frame();
}

namespace {

// A rig setting's state shows in its lamps: the green one while on, the dim one while off.
bool Lit(const std::string& button) {
    const bool on = At(button + "/On").GetComponent<Image>()->IsEnabled();
    // A mismatch is reported without stopping the test, and the state of On is still returned.
    EXPECT_NE(on, At(button + "/Off").GetComponent<Image>()->IsEnabled()) << button << ": one lamp at a time";
    return on;
}

}  // namespace

TEST(GameplaySettings, TheRigMenuOpensTheSettingsPanelAndItsButtonsReachTheServices) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    WriteTestLevels(world);
    // The tap positions below are points on this screen: x = 270 is its centre line, and y grows
    // upwards, so 895 is near the top. Another size would need other numbers.
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(R"(objects:
  - template: common/rig/flow.yaml
    components: [{LevelManager: {LevelDataManager: tests/levels.yaml}}]
)");
    world.Frame();
    // Press and release get a frame each, so the interface sees the button go down before it comes
    // up.
    const auto tap = [&](Vector2 at) {
        world.Press(at);
        world.Frame();
        world.Release(at);
        world.Frame();
    };
    ASSERT_TRUE(At("Flow/UI/Menu").ActiveSelf());
    EXPECT_FALSE(At("Flow/UI/Settings").ActiveSelf());
    tap({100, 895});  // the top-left corner
    ASSERT_TRUE(At("Flow/UI/Settings").ActiveSelf());
    EXPECT_TRUE(Lit("Flow/UI/Settings/Sound"));
    EXPECT_TRUE(Lit("Flow/UI/Settings/Vibration"));

    tap({270, 635});
    EXPECT_FALSE(AudioManager::Instance()->IsUnmuted());
    EXPECT_FALSE(Lit("Flow/UI/Settings/Sound"));
    tap({270, 552});
    EXPECT_FALSE(VibrationManager::Instance()->CanUseVibration);
    EXPECT_FALSE(Lit("Flow/UI/Settings/Vibration"));
    tap({400, 355});  // on the volume bar, right of its middle
    // The tap lies right of the centre at 270, so the test asks for more than half and does not
    // depend on the bar's exact width.
    EXPECT_GT(AudioManager::Instance()->CurrentVolumeScale(), 0.5f);
    EXPECT_EQ(AudioManager::Instance()->CurrentVolume(), 0.0f);  // still muted

    // A tap beside the buttons while the panel is open does not start the level.
    tap({60, 480});
    EXPECT_TRUE(At("Flow/UI/Menu").ActiveSelf());
    tap({270, 270});
    EXPECT_FALSE(At("Flow/UI/Settings").ActiveSelf());
    // The same height as the tap at (60, 480), but with the panel closed it now starts the level.
    // This shows that the open panel was what held the earlier tap back.
    tap({270, 480});
    EXPECT_TRUE(At("Flow/UI/Hud").ActiveSelf());
    EXPECT_EQ(store.GetInt(AudioManager::PPKey_IsUnmuted, -1), 0);
    EXPECT_EQ(store.GetInt(std::string(VibrationManager::PPKey_CanUseVibration), -1), 0);
}
