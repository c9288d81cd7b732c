/*
 * Drives an AudioDevice, directly and through a SoundPlayer, and judges it by the loudness of the
 * mix it renders and by the play positions it reports. A loopback device moves on when its mix is
 * rendered, a silent one when Update is given seconds, so tests that cover both kinds pick the
 * call by kind and expect the same timing. Tone makes the clips, RenderSeconds moves the loopback
 * clock, and SteadyRms turns a stretch of mix into one number to hold against kHeard, kSilence or
 * a reference. Each test puts a LogCapture ahead of its device, so the log is judged after the
 * device is gone.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/sound_player.h"
#include "engine/log/log.h"
#include "support/log_watch.h"

namespace engine {
namespace {

// Twice the 22050 Hz of the clips from Tone, so a loopback device has to convert the rate to play
// them at the right length and pitch.
constexpr int kRate = 44100;

// Reads the log while alive, and fails the test on an error it was not told to expect.
class LogCapture : public testing_support::LogWatch {
public:
    // The base class and its lines are still alive while this body runs. Warnings pass here; the
    // test that cares about them counts them itself.
    ~LogCapture() {
        for (const LogLine& line : lines) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            EXPECT_NE(line.level, LogLevel::Exception) << line.text;
        }
    }
};

// At the default amplitude the sine has an RMS of 0.25 / sqrt(2), about 0.177, well above kHeard,
// and two of them in step peak at 0.5, still inside full scale.
AudioClip Tone(float seconds, float amplitude = 0.25f, float hertz = 440.0f, int rate = 22050) {
    // The cast drops a fraction of a sample: 0.5 s at 22050 Hz gives 11025 samples. The clip is
    // mono, so samples and frames are the same count.
    std::vector<float> samples(static_cast<size_t>(seconds * float(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * float(i) / float(rate));
    }
    return AudioClip::FromSamples(samples, 1, rate, "tone");
}

// Takes the mean over the samples of both sides together when given a whole stereo mix. The empty
// case returns early because the mean would divide by zero.
float Rms(std::span<const float> mix) {
    if (mix.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : mix) sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / double(mix.size())));
}

// Asks for a number of frames, not samples: 0.1 s at 44100 Hz is 4410 frames, and the returned mix
// holds a left and a right sample for each.
std::vector<float> RenderSeconds(AudioDevice& device, float seconds) {
    return device.Render(static_cast<int>(seconds * float(device.SampleRate())));
}

// The RMS of a steady stretch of the mix, after the device's gain ramps have settled.
float SteadyRms(AudioDevice& device) {
    // A call moves the device on by 0.05 + 0.1 = 0.15 s, which the position checks after it have
    // to count in. The measured 0.1 s holds 44 whole periods of a 440 Hz tone, so the result does
    // not depend on the phase at which it starts.
    RenderSeconds(device, 0.05f);
    return Rms(RenderSeconds(device, 0.1f));
}

constexpr float kHeard = 0.05f;
constexpr float kSilence = 1e-4f;

TEST(AudioDevice, AClipIsHeardUntilStoppedOrEnded) {
    LogCapture log;
    auto device = AudioDevice::OpenLoopback(kRate);
    ASSERT_EQ(device->Kind(), AudioDevice::Output::Loopback);
    EXPECT_LT(Rms(RenderSeconds(*device, 0.1f)), kSilence);

    const AudioClip clip = Tone(0.5f);
    const Voice stopped = device->Play(clip, {});
    EXPECT_GT(SteadyRms(*device), kHeard);
    EXPECT_TRUE(device->IsPlaying(stopped));
    // The 0.15 s are what SteadyRms rendered just before.
    EXPECT_NEAR(device->Position(stopped), 0.15f, 0.02f);
    device->Stop(stopped);
    EXPECT_FALSE(device->IsPlaying(stopped));
    EXPECT_LT(SteadyRms(*device), kSilence);

    const Voice ended = device->Play(clip, {});
    RenderSeconds(*device, 0.6f);
    EXPECT_FALSE(device->IsPlaying(ended));
    EXPECT_LT(SteadyRms(*device), kSilence);
    // Passes no time. The voice already reads as ended before this call; the count of voices is
    // checked only after an update.
    device->Update(0.0f);
    EXPECT_EQ(device->VoicesPlaying(), 0);
}

TEST(AudioDevice, AStereoClipKeepsItsSidesAndLength) {
    LogCapture log;
    auto device = AudioDevice::OpenLoopback(kRate);
    const AudioClip mono = Tone(0.3f);
    std::vector<float> samples;
    // Turns the 16-bit samples back into floats and pairs each with a zero, which puts the tone on
    // the left side only.
    for (int16_t s : mono.Samples()) samples.insert(samples.end(), {float(s) / 32767.0f, 0.0f});
    // The clip is a temporary that is destroyed at the end of this statement, so the renders below
    // also need the voice to do without the caller's object.
    const Voice voice = device->Play(AudioClip::FromSamples(samples, 2, 22050), {});
    RenderSeconds(*device, 0.05f);
    const std::vector<float> mix = RenderSeconds(*device, 0.1f);
    std::vector<float> left, right;
    // The mix is interleaved, left sample first, so a step of two walks over whole frames.
    for (size_t i = 0; i < mix.size(); i += 2) {
        left.push_back(mix[i]);
        right.push_back(mix[i + 1]);
    }
    EXPECT_GT(Rms(left), kHeard);
    EXPECT_LT(Rms(right), kSilence);
    // Brings the total to 0.05 + 0.1 + 0.16 = 0.31 s, just past the 0.3 s clip. Had the two
    // channels been counted as one long run of samples, the clip would last 0.6 s and still be
    // playing.
    RenderSeconds(*device, 0.16f);
    EXPECT_FALSE(device->IsPlaying(voice));
}

// Plays a clip on the device and returns how long it played, stepping the device's own clock.
float PlayingTime(AudioDevice& device, const AudioClip& clip, float pitch) {
    // Sets the resolution of the result, a multiple of 0.01 s that can overshoot the real end by a
    // step. The 0.025 s tolerance of the callers leaves room for that.
    const float step = 0.01f;
    const Voice voice = device.Play(clip, {.pitch = pitch});
    float seconds = 0.0f;
    // The 10 s limit ends the loop, and lets the caller's check fail, if the voice does not stop.
    while (device.IsPlaying(voice) && seconds < 10.0f) {
        // Only rendering moves a loopback voice, and Render throws on a silent device, so the two
        // kinds need different calls.
        if (device.Kind() == AudioDevice::Output::Loopback) {
            RenderSeconds(device, step);
        } else {
            device.Update(step);
        }
        seconds += step;
    }
    return seconds;
}

TEST(AudioDevice, PitchChangesHowLongAClipPlays) {
    LogCapture log;
    const AudioClip clip = Tone(0.4f);
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "loopback");
        auto device = silent ? AudioDevice::OpenSilent() : AudioDevice::OpenLoopback(kRate);
        const float normal = PlayingTime(*device, clip, 1.0f);
        EXPECT_NEAR(normal, 0.4f, 0.025f);
        // Pitch scales the speed: the 0.4 s clip takes about 0.2 s at pitch 2 and about 0.8 s at
        // pitch 0.5.
        EXPECT_NEAR(PlayingTime(*device, clip, 2.0f), normal / 2.0f, 0.025f);
        EXPECT_NEAR(PlayingTime(*device, clip, 0.5f), normal * 2.0f, 0.025f);
    }
}

TEST(AudioDevice, PitchAtOrBelowZeroPlaysAtTheSlowestPitch) {
    LogCapture log;
    auto device = AudioDevice::OpenLoopback(kRate);
    // NaN is in the list because it compares false with everything, so a plain "less than the
    // minimum" test would let it through.
    for (float pitch : {0.0f, -2.0f, std::nanf("")}) {
        SCOPED_TRACE(pitch);
        const Voice voice = device->Play(Tone(0.2f), {.pitch = pitch});
        // One second at the slowest pitch covers kMinPitch seconds of the clip, which is why the
        // position is compared with the pitch itself.
        RenderSeconds(*device, 1.0f);
        EXPECT_TRUE(device->IsPlaying(voice));
        EXPECT_NEAR(device->Position(voice), AudioDevice::kMinPitch, 0.002f);
        device->Stop(voice);
    }
}

TEST(AudioDevice, LoopingClipKeepsPlayingAndWraps) {
    LogCapture log;
    const AudioClip clip = Tone(0.1f);
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "loopback");
        auto device = silent ? AudioDevice::OpenSilent() : AudioDevice::OpenLoopback(kRate);
        const Voice voice = device->Play(clip, {.loop = true});
        // Plays 0.35 s of a 0.1 s clip: three whole rounds and 0.05 s of the fourth. The cast to
        // void gives both branches of the conditional the same type, as Update returns nothing and
        // RenderSeconds returns the mix.
        for (int i = 0; i < 35; ++i) silent ? device->Update(0.01f) : void(RenderSeconds(*device, 0.01f));
        EXPECT_TRUE(device->IsPlaying(voice));
        EXPECT_NEAR(device->Position(voice), 0.05f, 0.012f);
        // About 0.05 s of the current round are left, so the 0.1 s that follow run past the end
        // and the voice stops there instead of wrapping.
        device->SetLooping(voice, false);
        for (int i = 0; i < 10; ++i) silent ? device->Update(0.01f) : void(RenderSeconds(*device, 0.01f));
        EXPECT_FALSE(device->IsPlaying(voice));
    }
}

TEST(SoundPlayer, VolumeAndOneShotsScaleTheMix) {
    LogCapture log;
    const AudioClip clip = Tone(1.0f);
    // Measured on a device of its own, which is gone before the cases start. The player is
    // declared after the device it refers to and so is destroyed first.
    const float reference = [&] {
        auto device = AudioDevice::OpenLoopback(kRate);
        SoundPlayer player(*device);
        player.SetClip(clip);
        player.Play();
        return SteadyRms(*device);
    }();
    // With a silent reference both the expected values and the tolerance would be zero, and the
    // cases could pass without any sound.
    ASSERT_GT(reference, kHeard);

    const struct {
        const char* name;
        float volume;
        float master;
        bool clip;
        std::vector<float> oneShots;
        // Voices of one case start before the first render and play the same clip, so they are in
        // phase and their amplitudes add: two give 2.0, not the 1.41 of unrelated sounds. Volume
        // and scale multiply, as in 0.5 * 3.0 = 1.5.
        float loudness;  // times the reference
    } cases[] = {
        {"the clip at half volume", 0.5f, 1.0f, true, {}, 0.5f},
        {"the clip muted", 0.0f, 1.0f, true, {}, 0.0f},
        {"half master volume", 1.0f, 0.5f, true, {}, 0.5f},
        {"one one-shot", 1.0f, 1.0f, false, {1.0f}, 1.0f},
        {"two overlapping one-shots", 1.0f, 1.0f, false, {1.0f, 1.0f}, 2.0f},
        {"a one-shot over the clip", 1.0f, 1.0f, true, {1.0f}, 2.0f},
        {"scale times volume", 0.5f, 1.0f, false, {0.5f}, 0.25f},
        {"a scale above one", 0.5f, 1.0f, false, {3.0f}, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = AudioDevice::OpenLoopback(kRate);
        device->SetMasterVolume(c.master);
        SoundPlayer player(*device);
        player.SetClip(clip);
        player.SetVolume(c.volume);
        if (c.clip) player.Play();
        for (float scale : c.oneShots) player.PlayOneShot(clip, scale);
        // The tolerance is a share of the reference, not of the expected value, which would leave
        // the muted case no tolerance at all.
        EXPECT_NEAR(SteadyRms(*device), c.loudness * reference, 0.03f * reference);
        // A muted clip still counts as a playing voice.
        EXPECT_EQ(device->VoicesPlaying(), int(c.clip) + int(c.oneShots.size()));
    }
}

TEST(SoundPlayer, VolumeAndPitchReachWhatIsAlreadyPlaying) {
    LogCapture log;
    auto device = AudioDevice::OpenLoopback(kRate);
    SoundPlayer player(*device);
    const AudioClip clip = Tone(1.0f);
    player.SetClip(clip);
    player.Play();
    player.PlayOneShot(clip);
    const float before = SteadyRms(*device);
    player.SetVolume(0.25f);
    // Clip and one-shot sound together here, so a quarter of the loudness means both followed the
    // volume. Had the one-shot kept its own, the result would be (0.25 + 1) / 2 = 0.625 of it.
    EXPECT_NEAR(SteadyRms(*device), before * 0.25f, before * 0.03f);

    const float start = player.Time();
    player.SetPitch(2.0f);
    RenderSeconds(*device, 0.1f);
    // 0.1 s of output at pitch 2 covers 0.2 s of the clip.
    EXPECT_NEAR(player.Time() - start, 0.2f, 0.01f);

    // Neither sound has reached the end of its 1 s clip by now, nor would it during the next
    // measurement, so the silence comes from Stop, which ends the one-shot too.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_LT(SteadyRms(*device), kSilence);
}

TEST(SoundPlayer, PlayRestartsTheClipAndOneShotsOutliveIt) {
    LogCapture log;
    auto device = AudioDevice::OpenSilent();
    SoundPlayer player(*device);
    player.SetClip(Tone(1.0f));
    player.Play();
    device->Update(0.5f);
    // The second Play replaces the voice of the first: the time is back at zero and one voice is
    // counted, not two layered ones.
    player.Play();
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    EXPECT_EQ(device->VoicesPlaying(), 1);

    player.PlayOneShot(Tone(2.0f));
    // The 1 s clip ends and the 2 s one-shot has 0.5 s left. Time follows the clip and reads zero
    // again, while IsPlaying also covers one-shots.
    device->Update(1.5f);
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    EXPECT_TRUE(player.IsPlaying());
    device->Update(1.0f);
    EXPECT_FALSE(player.IsPlaying());

    // An empty clip is legal in both calls: it starts no voice, and an error in the log would fail
    // the test through LogCapture.
    player.SetClip(AudioClip());
    player.Play();
    player.PlayOneShot(AudioClip());
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioDevice, PauseAllHoldsEveryVoiceAndWhatStartsMeanwhile) {
    LogCapture log;
    auto device = AudioDevice::OpenLoopback(kRate);
    const AudioClip clip = Tone(1.0f);
    const Voice early = device->Play(clip, {});
    RenderSeconds(*device, 0.2f);
    device->PauseAll();
    const Voice late = device->Play(clip, {});
    EXPECT_LT(SteadyRms(*device), kSilence);
    // Together with SteadyRms this is longer than the 0.8 s the early voice has left, so it would
    // have ended if the pause let time through. Under PauseAll a voice still reads as playing,
    // unlike one paused on its own with Pause.
    RenderSeconds(*device, 1.0f);
    EXPECT_TRUE(device->IsPlaying(early));
    EXPECT_TRUE(device->IsPlaying(late));
    EXPECT_NEAR(device->Position(early), 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(device->Position(late), 0.0f);

    device->ResumeAll();
    EXPECT_GT(SteadyRms(*device), kHeard);
    // SteadyRms moved both voices by 0.15 s: the early one from 0.2 to 0.35, the late one from its
    // start.
    EXPECT_NEAR(device->Position(early), 0.35f, 0.01f);
    EXPECT_NEAR(device->Position(late), 0.15f, 0.01f);
}

TEST(AudioDevice, APausedVoiceHoldsItsPlaceThroughPauseAllUntilResumed) {
    for (const bool loopback : {true, false}) {
        SCOPED_TRACE(loopback ? "loopback" : "silent");
        LogCapture log;
        auto device = loopback ? AudioDevice::OpenLoopback(kRate) : AudioDevice::OpenSilent();
        // Moves either kind of device by the same time. The loopback branch adds an update of zero
        // seconds, so that device also gets its Update call without being moved twice.
        const auto advance = [&](float seconds) {
            if (loopback) {
                RenderSeconds(*device, seconds);
                device->Update(0.0f);
            } else {
                device->Update(seconds);
            }
        };
        const Voice voice = device->Play(Tone(0.3f), {});
        advance(0.1f);
        device->Pause(voice);
        EXPECT_FALSE(device->IsPlaying(voice));
        EXPECT_TRUE(device->IsPaused(voice));
        if (loopback) {
            EXPECT_LT(SteadyRms(*device), kSilence);
        }
        advance(1.0f);
        // ResumeAll lifts only the pause of the whole device; a voice paused on its own has to
        // wait for its own Resume.
        device->PauseAll();
        device->ResumeAll();
        advance(0.5f);
        EXPECT_TRUE(device->IsPaused(voice));
        EXPECT_NEAR(device->Position(voice), 0.1f, 0.02f);
        device->Resume(voice);
        EXPECT_TRUE(device->IsPlaying(voice));
        if (loopback) {
            EXPECT_GT(SteadyRms(*device), kHeard);
        }
        // Goes past the end of the 0.3 s clip on both kinds: the silent voice stands at 0.1 s and
        // the loopback one at about 0.25 s after its measurement. An ended voice is neither
        // playing nor paused.
        advance(0.3f);
        EXPECT_FALSE(device->IsPlaying(voice));
        EXPECT_FALSE(device->IsPaused(voice));
    }
}

TEST(AudioDevice, AFullPoolStealsTheOldestOneShotButNeverALoop) {
    LogCapture log;
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "loopback");
        auto device = silent ? AudioDevice::OpenSilent() : AudioDevice::OpenLoopback(kRate);
        const AudioClip clip = Tone(0.5f, 0.01f);
        std::vector<Voice> voices;
        // The first voice is the oldest but not a one-shot, so voices[1] is the oldest that may be
        // taken. No time passes in this test, so age has to come from the order of the Play calls,
        // not from positions.
        voices.push_back(device->Play(clip, {}));
        for (int i = 1; i < AudioDevice::kVoiceCount; ++i)
            voices.push_back(device->Play(clip, {.oneShot = true}));
        ASSERT_EQ(device->VoicesPlaying(), AudioDevice::kVoiceCount);

        const Voice extra = device->Play(clip, {.oneShot = true});
        EXPECT_TRUE(device->IsPlaying(extra));
        EXPECT_TRUE(device->IsPlaying(voices[0])) << "the oldest voice is not a one-shot";
        // The handle of the stolen voice must read as ended and not stand for the sound that took
        // its place.
        EXPECT_FALSE(device->IsPlaying(voices[1]));
        EXPECT_TRUE(device->IsPlaying(voices[2]));

        for (Voice v : voices) device->Stop(v);
        device->Stop(extra);
        // Play hands back a Voice that converts to true when it got a place. Once loops fill the
        // pool nothing may be stolen, so the next Play returns a false one and the count stays the
        // same.
        for (int i = 0; i < AudioDevice::kVoiceCount; ++i) EXPECT_TRUE(device->Play(clip, {.loop = true}));
        EXPECT_FALSE(device->Play(clip, {}));
        EXPECT_EQ(device->VoicesPlaying(), AudioDevice::kVoiceCount);
    }
}

TEST(AudioDevice, WithoutADeviceEverythingWorksSilentlyAfterOneWarning) {
    LogCapture log;
    // A name that matches no device gives a working silent device and one warning, not a null
    // pointer or an exception.
    auto device = AudioDevice::OpenSpeakers("no such sound device");
    ASSERT_TRUE(device->IsSilent());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    SoundPlayer player(*device);
    const AudioClip clip = Tone(0.5f);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    player.SetClip(clip);
    player.SetVolume(0.5f);
    player.Play();
    player.PlayOneShot(clip, 0.5f);
    device->SetMasterVolume(0.3f);
    device->Update(0.2f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.2f, 1e-5f);
    device->PauseAll();
    // Ten times the length of the clip, so only a clock that stands still while paused keeps it
    // playing.
    device->Update(5.0f);
    EXPECT_TRUE(player.IsPlaying());
    device->ResumeAll();
    device->Update(0.2f);
    EXPECT_NEAR(player.Time(), 0.4f, 1e-5f);
    // Adds up to 0.6 s of unpaused time, past the end of both the clip and the one-shot.
    device->Update(0.2f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THROW(device->Render(100), std::logic_error);

    // None of the calls since opening may add a warning, though each of them acted on a device
    // without output.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(AudioDevice::OpenSilent()->Kind(), AudioDevice::Output::Silent);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a chosen silence is not warned about";
}

}  // namespace
}  // namespace engine
