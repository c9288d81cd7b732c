// The audio source component: clips from content, play on awake, pause and resume, one-shot gain.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/audio/audio_service.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Wraps a generated mono tone, a 440 Hz sine of amplitude 0.25, in an asset of the given world, so
// a source can refer to it as it would to a clip from content.
Ref<AudioClipAsset> ToneAsset(World& world, float seconds) {
    const int rate = 22050;
    std::vector<float> samples(static_cast<size_t>(seconds * float(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.25f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(i) / float(rate));
    }
    return Ref<AudioClipAsset>(world.CreateAsset<AudioClipAsset>(AudioClip::FromSamples(samples, 1, rate)));
}

float SteadyRms(AudioDevice& device) {
    // Skips 0.05 s so that gain changes settle, then measures 0.1 s. Each call therefore moves the
    // playing sounds on by 0.15 s.
    device.Render(device.SampleRate() / 20);
    const std::vector<float> mix = device.Render(device.SampleRate() / 10);
    double sum = 0.0;
    for (float s : mix) sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / double(mix.size())));
}

}  // namespace

TEST(AudioSourceTest, LoadsAClipFromContentAndPlaysOnAwakeAtItsPitch) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Music
    components: [{AudioSource: {_clip: common/sounds/whoosh.wav, _volume: 0.5, _pitch: 2}}]
  - name: Quiet
    components: [{AudioSource: {_clip: common/sounds/whoosh.wav, _playOnAwake: false}}]
)");
    auto* music = world->FindObject("Music")->GetComponent<AudioSource>();
    auto* quiet = world->FindObject("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(music->Clip());
    const float length = music->Clip()->Length();
    // The position check below allows 0.05 s either way. For a clip of 0.1 s or less, half the
    // length would be within that of zero, and a source that never moved could pass.
    ASSERT_GT(length, 0.1f);
    EXPECT_EQ(music->Clip().Get(), quiet->Clip().Get()) << "one asset for one path";
    EXPECT_EQ(AudioService::Of(world.World()).Device().Kind(), AudioDevice::Output::Silent);
    EXPECT_FALSE(world.Logged("sound device")) << "the dummy driver is silent on purpose";

    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
    world.RunSeconds(length / 4);
    EXPECT_NEAR(music->Time(), length / 2, 0.05f) << "pitch 2 plays twice as fast";
    // Half the clip is left, and at pitch 2 it needs only a quarter of its length in real time.
    // The run is longer than that, so the source ends unless the stopped game clock holds it.
    world->GetClock().SetScale(0.0f);
    world.RunSeconds(length / 2 + 0.05f);
    EXPECT_FALSE(music->IsPlaying()) << "sound ignores the time scale";
}

TEST(AudioSourceTest, PauseHoldsThePlaceStopAndDisablingEndIt) {
    TestWorld world;
    auto& source = world.Spawn<AudioSource>("Source");
    source.SetClip(ToneAsset(world.World(), 0.5f));
    source.SetLoop(true);
    source.Play();
    world.RunSeconds(0.2f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    world.RunSeconds(1.0f);
    EXPECT_NEAR(source.Time(), 0.2f, 0.03f);
    source.UnPause();
    // From 0.2 s, another 0.5 s is exactly one round of the 0.5 s loop, so the time comes back to
    // 0.2.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "a loop goes round";
    EXPECT_NEAR(source.Time(), 0.2f, 0.03f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    source.Play();
    // Disabling is tried with the loop and a longer one-shot both running.
    source.PlayOneShot(ToneAsset(world.World(), 2.0f), 0.5f);
    source.SetIsEnabled(false);
    EXPECT_FALSE(source.IsPlaying());

    // Play is not called and the test does not set play on awake, so the restart relies on that
    // option being on by default.
    source.SetIsEnabled(true);
    EXPECT_TRUE(source.IsPlaying()) << "play on awake runs at every enabling";
    source.SetClip({});
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "no clip plays nothing";
    source.PlayOneShot(Ref<AudioClipAsset>());
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceTest, AOneShotPlaysAtItsScaleTimesTheVolume) {
    TestWorld world;
    auto& service = AudioService::Of(world.World());
    // The device is swapped before the reference to it is taken and before the source exists. The
    // one a test world starts with is silent and has no mix to render.
    service.SetDevice(AudioDevice::OpenLoopback());
    AudioDevice& device = service.Device();
    auto& source = world.Spawn<AudioSource>("Source");
    const auto tone = ToneAsset(world.World(), 2.0f);

    source.SetClip(tone);
    source.Play();
    const float full = SteadyRms(device);
    ASSERT_GT(full, 0.05f);
    // Leaves the one-shot as the only sound in the measurements below.
    source.Stop();

    source.SetVolume(0.5f);
    source.PlayOneShot(tone, 0.5f);
    // Scale 0.5 times volume 0.5 gives a quarter. With the volume back at 1 the scale alone is
    // left, which makes a half.
    EXPECT_NEAR(SteadyRms(device), full * 0.25f, full * 0.02f);
    source.SetVolume(1.0f);
    EXPECT_NEAR(SteadyRms(device), full * 0.5f, full * 0.02f) << "a volume change reaches a one-shot";
    // Pause and UnPause hold one-shots as well as the clip. Only about 0.45 s of the 2 s tone is
    // played by the end, so the silence is not the tone running out.
    source.Pause();
    EXPECT_LT(SteadyRms(device), 1e-4f);
    source.UnPause();
    EXPECT_NEAR(SteadyRms(device), full * 0.5f, full * 0.02f);
}
