// The audio manager and what plays through it: saved settings, effective volume, one-shot gains, the game
// flow's sounds and the sources that follow the master volume.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progress/progress_controller.h"
#include "effects/audio/audio_bridge.h"
#include "effects/audio/audio_manager.h"
#include "effects/audio/play_audio_effects.h"
#include "effects/audio/volume_followers.h"
#include "engine/audio/audio_service.h"
#include "engine/object/game_object.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Hears every volume change; subscribes before the manager has loaded.
class VolumeListener : public Component {
public:
    static void Describe(Type<VolumeListener>& type);
    // Keeps the values in the order they were announced, repeats included, so a test can check
    // both how often and with what the manager spoke.
    std::vector<float> heard;

private:
    void Created() override {
        // Without a manager in the scene it simply hears nothing.
        if (AudioManager* manager = FindFirst<AudioManager>()) {
            manager->OnCurrentVolumeChanged.AddListener(this, [this](float v) { heard.push_back(v); });
        }
    }
};

// The low priority puts this Created ahead of the manager's loading. If it ran later, the two
// announcements made while loading would be missed.
DESCRIBE(VolumeListener, Component) { PRIORITY(-10000); }

// A list entry indented by two spaces, ready to stand under "objects:". Neither source plays on
// awake, so a source that is playing was started by the test.
constexpr const char* kManager = R"(  - name: Audio
    components:
      - VolumeListener
      - {AudioManager: {AudioSourceMusic: Music, AudioSourceEffects: Effects}}
    children:
      - {name: Music, components: [{AudioSource: {_playOnAwake: false}}]}
      - {name: Effects, components: [{AudioSource: {_playOnAwake: false}}]}
)";

// The extra text is appended after the manager's entry, so it must hold whole entries with the
// same two-space indent. Preferences have to be set before this call, because the manager reads
// them while the scene loads.
AudioManager& LoadManager(TestWorld& world, const std::string& extra = "") {
    world.LoadScene(std::string("objects:\n") + kManager + extra);
    return *world->FindObject("Audio")->GetComponent<AudioManager>();
}

// The path is looked up below the Audio object, for example "Music". Nothing is checked for null,
// so a wrong path crashes the test.
AudioSource& Source(TestWorld& world, const char* path) {
    return *world->FindObject("Audio")
                ->GetTransform()
                .Find(path)
                ->GetGameObject()
                .GetComponent<AudioSource>();
}

// A mono sine of 440 Hz with amplitude 0.25. One second gives 22050 samples, the same rate as the
// loopback device.
Ref<AudioClipAsset> Tone(TestWorld& world, float seconds = 1.0f) {
    const int rate = 22050;
    std::vector<float> samples(static_cast<size_t>(seconds * float(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.25f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(i) / float(rate));
    }
    return &world->CreateAsset<AudioClipAsset>(AudioClip::FromSamples(samples, 1, rate));
}

AudioDevice& Loopback(TestWorld& world) {
    auto device = AudioDevice::OpenLoopback(22050);
    // The reference is taken before the pointer is moved away. The device itself stays where it
    // is, now owned by the audio service, so the reference is good only as long as the service
    // keeps that device.
    AudioDevice& ears = *device;
    AudioService::Of(world.World()).SetDevice(std::move(device));
    return ears;
}

float SteadyRms(AudioDevice& device) {
    // The first twentieth of a second is rendered and dropped, so the onset of the sound does not
    // count. At 22050 Hz that is 1102 frames, followed by 2205 measured ones. Those hold 44 whole
    // cycles of the 440 Hz tone, so the result does not depend on the phase. Together they take
    // 0.15 s, well inside a one-second tone.
    device.Render(device.SampleRate() / 20);
    const std::vector<float> mix = device.Render(device.SampleRate() / 10);
    double sum = 0.0;
    for (float s : mix) sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / double(mix.size())));
}

// The gain a sound is heard at, against the same tone played alone at gain 1.
template <class Play>
float HeardGain(Play play) {
    // Dividing by a reference cancels the loudness of the tone and whatever the mixer does to both
    // sounds alike. What remains is the gain alone.
    float reference = 0.0f;
    {
        // The reference world lives in its own scope and is gone before the second one is made, so
        // the two never exist together.
        TestWorld world;
        AudioDevice& ears = Loopback(world);
        AudioSource& plain = world.Spawn<AudioSource>();
        plain.PlayOneShot(Tone(world), 1.0f);
        reference = SteadyRms(ears);
    }
    TestWorld world;
    AudioDevice& ears = Loopback(world);
    // The callback gets an empty world with the device already in place. It has to load the
    // manager itself if it needs one, and must leave its sound playing for the measurement that
    // follows.
    play(world);
    return SteadyRms(ears) / reference;
}

}  // namespace

TEST(AudioManagerTest, LoadsTheSavedSettingsWritesThemBackAndAnnouncesTwice) {
    const struct {
        const char* name;
        float savedVolume;  // below 0: none
        int savedFlag;      // below 0: none
        float volume;
        bool unmuted;
        int writtenFlag;
        // Two values are heard per load: first the raw volume, then the effective one. Saved and
        // muted therefore gives 0.7 and then 0, while an unmuted start gives the same value twice.
        std::vector<float> heard;
    } cases[] = {
        {"first run", -1, -1, 0.5f, true, 1, {0.5f, 0.5f}},
        {"saved and muted", 0.7f, 0, 0.7f, false, 0, {0.7f, 0.0f}},
        {"a flag of 2 is muted", 0.7f, 2, 0.7f, false, 0, {0.7f, 0.0f}},
        {"saved silence", 0.0f, 1, 0.0f, true, 1, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        PreferenceStore store;
        world->SetPreferences(&store);
        // A negative value in the table leaves the key out of the store, so the first run sees no
        // settings and falls back to 0.5 and unmuted.
        if (c.savedVolume >= 0) store.SetFloat("PPKey_Volume", c.savedVolume);
        if (c.savedFlag >= 0) store.SetInt("PPKey_IsUnmuted", c.savedFlag);
        AudioManager& manager = LoadManager(world);
        EXPECT_EQ(AudioManager::Instance(), &manager);
        EXPECT_EQ(manager.CurrentVolumeScale(), c.volume);
        EXPECT_EQ(manager.IsUnmuted(), c.unmuted);
        // Muting does not change the stored volume, it only turns the effective one to 0. The
        // sources must stand at the effective value.
        const float effective = c.unmuted ? c.volume : 0.0f;
        EXPECT_EQ(manager.CurrentVolume(), effective);
        EXPECT_EQ(Source(world, "Music").Volume(), effective);
        EXPECT_EQ(Source(world, "Effects").Volume(), effective);
        // The fallback of -1 matches no expected value, so these two checks also prove that the
        // keys were written, even on a first run.
        EXPECT_EQ(store.GetFloat("PPKey_Volume", -1), c.volume);
        // A saved flag of 2 comes back as 0: it was read as muted and is written in its plain
        // form.
        EXPECT_EQ(store.GetInt("PPKey_IsUnmuted", -1), c.writtenFlag);
        EXPECT_EQ(world->FindObject("Audio")->GetComponent<VolumeListener>()->heard, c.heard);
    }
}

TEST(AudioManagerTest, MutingHoldsTheRawVolumeAndSavesOnlyChanges) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    AudioManager& manager = LoadManager(world);
    std::vector<float>& heard = world->FindObject("Audio")->GetComponent<VolumeListener>()->heard;
    // Drops the two announcements made while loading, so the counts below start from nothing.
    heard.clear();
    manager.SetIsUnmuted(false);
    // The new volume is kept and saved although muted, while the sources and the effective volume
    // remain at 0.
    manager.ChangeVolume(0.8f);
    EXPECT_EQ(manager.CurrentVolume(), 0.0f);
    EXPECT_EQ(manager.CurrentVolumeScale(), 0.8f);
    EXPECT_EQ(Source(world, "Music").Volume(), 0.0f);
    EXPECT_EQ(store.GetFloat("PPKey_Volume", -1), 0.8f);
    EXPECT_EQ(store.GetInt("PPKey_IsUnmuted", -1), 0);
    manager.SetIsUnmuted(true);
    EXPECT_EQ(Source(world, "Effects").Volume(), 0.8f);
    // One entry for each call: muting gives 0, the change while muted gives 0 again, and unmuting
    // gives the 0.8 set in between.
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 0.0f, 0.8f}));

    // The store is altered behind the manager's back to make a write visible. The manager already
    // saved 0.8, so asking for 0.8 again must leave the 0.1 in place.
    store.SetFloat("PPKey_Volume", 0.1f);
    manager.ChangeVolume(0.8f);
    EXPECT_EQ(store.GetFloat("PPKey_Volume", -1), 0.1f) << "the value saved in this run is not written again";
    EXPECT_EQ(heard.size(), 4u) << "but it is announced";
    manager.ChangeVolume(1.7f);
    EXPECT_EQ(manager.CurrentVolume(), 1.7f) << "unclamped";
    manager.SetIsUnmutedFlag(false);
    EXPECT_EQ(Source(world, "Music").Volume(), 1.7f) << "the plain setter refreshes nothing";
    // Three earlier announcements, one for the repeated 0.8 and one for 1.7 make five. The plain
    // flag setter adds none, unlike SetIsUnmuted.
    EXPECT_EQ(heard.size(), 5u);
}

TEST(AudioManagerTest, OneShotsPlayAtTheirScaleTimesTheEffectiveVolumeOnTheEffectsSource) {
    // The effects source already stands at the effective volume v, so a one-shot is heard at v x scale x v.
    const struct {
        const char* name;
        bool record;
        // A scale means different things on the two paths. In a record -1 stands for full scale
        // and 0 is silence, while PlaySoundEffect takes both 0 and -2 as full scale.
        float scale;
        bool muted;
        // The manager loads at its default volume of 0.5, so a record with scale 0.3 is heard at
        // 0.5 x 0.3 x 0.5 = 0.075, and full scale gives 0.25.
        float gain;
    } cases[] = {
        {"record, default scale", true, -1, false, 0.25f}, {"record, scale 0", true, 0, false, 0.0f},
        {"record, scale 0.3", true, 0.3f, false, 0.075f},  {"record, muted", true, -1, true, 0.0f},
        {"effect, scale 0", false, 0, false, 0.25f},       {"effect, scale -2", false, -2, false, 0.25f},
        {"effect, scale 0.5", false, 0.5f, false, 0.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float gain = HeardGain([&](TestWorld& world) {
            AudioManager& manager = LoadManager(world);
            // Muting comes before the sound starts, so the one-shot begins with an effective
            // volume of 0.
            manager.SetIsUnmuted(!c.muted);
            if (c.record) {
                AudioSFXData data{Tone(world), c.scale};
                // The record is not told which manager to use. It finds the one in the scene and
                // ends up on the same effects source as PlaySoundEffect.
                data.Play();
            } else {
                manager.PlaySoundEffect(Tone(world), c.scale);
            }
            EXPECT_EQ(Source(world, "Effects").IsPlaying(), true) << "muted sounds still start";
        });
        EXPECT_NEAR(gain, c.gain, 0.02f);
    }
    TestWorld world;
    LoadManager(world);
    // A default record has no clip, and Play has to return without throwing or starting the
    // source.
    EXPECT_NO_THROW(AudioSFXData{}.Play());
    EXPECT_FALSE(Source(world, "Effects").IsPlaying()) << "a record without a clip plays nothing";
}

TEST(AudioManagerTest, PlayComponentsReachTheManagerOrWarn) {
    const float gain = HeardGain([](TestWorld& world) {
        LoadManager(world);
        auto& effect = world.Spawn<PlayAudioEffect>();
        effect.Clip = Tone(world);
        // Goes through the effects source like a direct one-shot: 0.5 x 0.5 x 0.5 = 0.125.
        effect.VolumeScale = 0.5f;
        effect.Play();
    });
    EXPECT_NEAR(gain, 0.125f, 0.02f);

    const float indexed = HeardGain([](TestWorld& world) {
        LoadManager(world);
        auto& play = world.Spawn<PlayAudioClipVolumeIndexed>();
        play.Source = &world.Spawn<AudioSource>();
        // The entries differ in scale so that the gain tells which one played: entry 0 would be
        // silent.
        play.DataList = {{Tone(world), 0.0f}, {Tone(world), 0.8f}};
        play.Index = 1;
        play.Execute();
        // This component sets the volume of its own source to master times entry scale, 0.5 x 0.8
        // = 0.4. The master volume counts only once here, so the sound is also heard at 0.4.
        EXPECT_EQ(play.Source->Volume(), 0.4f);
        // Two entries allow the indexes 0 and 1. An index of 2 is reported and otherwise ignored,
        // so the sound already playing is still measured at 0.4 afterwards.
        world.ExpectError("Invalid index 2 with list count 2");
        play.Execute(2);
    });
    EXPECT_NEAR(indexed, 0.4f, 0.02f);
    const float silent = HeardGain([](TestWorld& world) {
        LoadManager(world);
        auto& play = world.Spawn<PlayAudioClipVolumeIndexed>();
        play.Source = &world.Spawn<AudioSource>();
        // Only the clip is given, so the entry keeps its default scale.
        play.DataList = {{Tone(world)}};
        play.Execute();
    });
    EXPECT_NEAR(silent, 0.0f, 0.01f) << "the default entry scale is silent";

    TestWorld world;
    auto& lonely = world.Spawn<PlayAudioEffect>();
    // No manager was loaded in this world. Play must return with a log line, which is looked up
    // afterwards and not announced beforehand.
    lonely.Play();
    EXPECT_TRUE(world.Logged("No audio manager in scene!"));
}

TEST(AudioManagerTest, ButtonsPlayTheirRecordOnClickOrPress) {
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down ? "down" : "click");
        const float gain = HeardGain([&](TestWorld& world) {
            LoadManager(world);
            GameObject& object =
                world.InstantiateYaml(down ? "{name: Button, components: [Button, PlayAudioOnButtonDown]}"
                                           : "{name: Button, components: [Button, PlayAudioOnButtonClick]}");
            auto& button = *object.GetComponent<Button>();
            if (down) {
                auto& play = *object.GetComponent<PlayAudioOnButtonDown>();
                // The YAML names no button, so the component must have picked up the one on its
                // own object.
                EXPECT_EQ(play.Button.Get(), &button);
                play.Data = {Tone(world), 1.0f};
                PointerEventData data;
                // The handler is called directly through its interface, so no pointer position or
                // hit test takes part.
                static_cast<IPointerDownHandler&>(play).PointerPressed(data);
            } else {
                auto& play = *object.GetComponent<PlayAudioOnButtonClick>();
                EXPECT_EQ(play.Button.Get(), &button);
                play.Data = {Tone(world), 1.0f};
                // Press stands for a whole click. The record's scale is 1, so both ways give 0.5 x
                // 1 x 0.5 = 0.25.
                button.Press();
            }
        });
        EXPECT_NEAR(gain, 0.25f, 0.02f);
    }
}

TEST(AudioManagerTest, BridgePlaysTheGameFlowsMoments) {
    enum Moment { Start, Over, WonAllLives, WonLifeLost, WonWithoutLives, Progress, LifeLost, LastLife };
    const struct {
        const char* name;
        Moment moment;
        float gain;  // each record has its own scale, so the gain names the sound
    } cases[] = {
        {"start", Start, 0.1f},
        {"over", Over, 0.2f},
        {"won, all lives", WonAllLives, 0.4f},
        {"won, a life lost", WonLifeLost, 0.3f},
        {"won, no lives kept", WonWithoutLives, 0.3f},
        {"progress", Progress, 0.5f},
        {"a life lost", LifeLost, 0.6f},
        {"the last life", LastLife, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float gain = HeardGain([&](TestWorld& world) {
            WriteTestLevels(world);
            // In this one case the scene has no LivesController and its Instance is null. The
            // bridge then has to choose the plain win sound over the perfect one.
            const bool lives = c.moment != WonWithoutLives;
            world.LoadScene(GameRigYaml("", "", "Menu",
                                        std::string(kManager) +
                                            "  - name: Flow\n    components: [AudioBridge, " +
                                            (lives ? "LivesController, " : "") + "ProgressController]\n"));
            AudioManager& manager = *AudioManager::Instance();
            // At volume 1 the product volume x scale x volume is just the scale, so the measured
            // gain can be compared with a record directly.
            manager.ChangeVolume(1.0f);
            auto& bridge = *world->FindObject("Flow")->GetComponent<AudioBridge>();
            const Ref<AudioClipAsset> tone = Tone(world);
            bridge.SFXGameStart = {tone, 0.1f};
            bridge.SFXGameOver = {tone, 0.2f};
            bridge.SFXGameWon = {tone, 0.3f};
            bridge.SFXGameWonPerfect = {tone, 0.4f};
            bridge.SFXDifferenceProgress = {tone, 0.5f};
            bridge.SFXOnLifeLost = {tone, 0.6f};
            world.Frame();
            GameplayManager& gameplay = *GameplayManager::Instance();
            LivesController* livesController = LivesController::Instance();
            // Starts from full lives, so a win counts as perfect unless the case takes a life away
            // first.
            if (livesController) livesController->CurrentLives = livesController->InitialLives;
            switch (c.moment) {
                case Start:
                    // The events are raised directly and no level is played, so the gain shows the
                    // bridge's answer to that one event.
                    gameplay.OnGameStart.Invoke(0);
                    break;
                case Over:
                    gameplay.OnGameOver.Invoke(0);
                    break;
                case WonLifeLost:
                    // Lowers the count before the shared win event below. Doing it after Invoke
                    // would be too late, since the sound is chosen when the event arrives.
                    livesController->CurrentLives = 2;
                    [[fallthrough]];
                case WonAllLives:
                case WonWithoutLives:
                    gameplay.OnGameWon.Invoke(0);
                    break;
                case Progress:
                    ProgressController::Instance()->OnReportProgressPointPassed.Invoke();
                    break;
                case LifeLost:
                    // The argument is the number of lives left. With 2 the life-lost sound plays,
                    // while with 0 in the next case the bridge stays silent.
                    livesController->OnLifeLost.Invoke(2);
                    break;
                case LastLife:
                    livesController->OnLifeLost.Invoke(0);
                    break;
            }
        });
        // The scales lie 0.1 apart and the tolerance is 0.02, so one sound cannot pass for
        // another.
        EXPECT_NEAR(gain, c.gain, 0.02f);
    }
}

TEST(AudioManagerTest, LoopedSourcesFollowTheMasterVolumeWhileEnabled) {
    TestWorld world;
    AudioManager& manager = LoadManager(
        world,
        "  - {name: Hum, components: [AudioSource, {AudioLoopedStandaloneVolume: {VolumeScale: 0.5}}]}\n");
    auto& follower = *world->FindObject("Hum")->GetComponent<AudioLoopedStandaloneVolume>();
    // The YAML sets no source, so the follower must have taken the one on its own object.
    AudioSource& hum = *follower.AudioSource;
    // The source gets master times its own scale: 0.5 x 0.5 = 0.25 here, and 0.8 x 0.5 = 0.4 after
    // the change below.
    EXPECT_EQ(hum.Volume(), 0.25f) << "applied when enabled";
    manager.ChangeVolume(0.8f);
    EXPECT_EQ(hum.Volume(), 0.4f);
    manager.SetIsUnmuted(false);
    EXPECT_EQ(hum.Volume(), 0.0f);
    manager.SetIsUnmuted(true);
    EXPECT_EQ(hum.Volume(), 0.4f);
    follower.SetIsEnabled(false);
    manager.ChangeVolume(0.2f);
    EXPECT_EQ(hum.Volume(), 0.4f) << "no longer listening";
    // Enabling applies the volume missed in the meantime, 0.2 x 0.5 = 0.1, without waiting for the
    // next change.
    follower.SetIsEnabled(true);
    EXPECT_EQ(hum.Volume(), 0.1f);
}

TEST(AudioManagerTest, FadesMoveTheLocalFactorAndFollowTheMasterVolume) {
    TestWorld world;
    AudioManager& manager = LoadManager(world, R"(  - name: Engine
    components:
      - AudioSource
      - AudioSourceScaleVolumeBySettings
      - {AudioSourceScaleVolumeEffect: {_audioSourceScale: .}}
)");
    GameObject& engineObject = *world->FindObject("Engine");
    auto& settings = *engineObject.GetComponent<AudioSourceScaleVolumeBySettings>();
    auto& fade = *engineObject.GetComponent<AudioSourceScaleVolumeEffect>();
    AudioSource& source = *engineObject.GetComponent<AudioSource>();
    // At a master volume of 1 the source shows the local factor alone, which starts at 1.
    manager.ChangeVolume(1.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
    // With its default settings the fade takes the local factor down to 0 in about a second. It
    // writes the factor only, and the settings component turns that into the source's volume.
    fade.Execute();
    world.RunSeconds(0.5f);
    const float halfway = settings.LocalVolumeScale();
    EXPECT_NEAR(halfway, 0.5f, 0.05f) << "the ease-in-out is halfway at half time";
    // No frame runs between this change and the check, so the source has to be updated by the
    // announcement itself, to about 0.6 x 0.5 = 0.3.
    manager.ChangeVolume(0.6f);
    EXPECT_NEAR(source.Volume(), 0.6f * halfway, 1e-5f) << "follows the new volume at once";
    // Restarted halfway, the fade must go on from about 0.5. A jump back to 1 would be heard as a
    // sudden burst.
    fade.Execute();
    world.Frame();
    EXPECT_LE(settings.LocalVolumeScale(), halfway) << "a restart begins from the factor reached";
    world.RunSeconds(1.1f);
    EXPECT_EQ(settings.LocalVolumeScale(), 0.0f);
    EXPECT_EQ(source.Volume(), 0.0f);

    manager.SetIsUnmuted(false);
    // While muted the factor is stored but the source stays at 0. Unmuting then brings both
    // together: 0.6 x 0.25 = 0.15.
    settings.SetLocalVolumeScale(0.25f);
    EXPECT_EQ(settings.LocalVolumeScale(), 0.25f);
    EXPECT_EQ(source.Volume(), 0.0f);
    manager.SetIsUnmuted(true);
    EXPECT_NEAR(source.Volume(), 0.15f, 1e-5f);
}

TEST(AudioManagerTest, FollowersWithoutAManagerLeaveTheirSourceAlone) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: A, components: [{AudioSource: {_volume: 0.7}}, AudioLoopedStandaloneVolume]}
  - {name: B, components: [{AudioSource: {_volume: 0.7}}, AudioSourceScaleVolumeBySettings]}
)");
    world.Frame();
    // A follower that finds no manager must not write at all. Taking the missing volume as 0 or 1
    // would overwrite the 0.7 from the scene.
    EXPECT_EQ(world->FindObject("A")->GetComponent<AudioSource>()->Volume(), 0.7f);
    EXPECT_EQ(world->FindObject("B")->GetComponent<AudioSource>()->Volume(), 0.7f);
    // Disabling has to work as well when there was no manager to subscribe to.
    world->FindObject("B")->GetComponent<AudioSourceScaleVolumeBySettings>()->SetIsEnabled(false);
}
