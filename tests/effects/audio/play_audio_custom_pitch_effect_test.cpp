// Notes of a scale played by pitch shifting one clip.
#include <gtest/gtest.h>

#include <cstdlib>

#include "effects/audio/play_audio_custom_pitch_effect.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

// Both ways of asking end in a pitch of 2^(semitones / 12). Scale offset 4 lies 7 semitones up, so
// 2^(7/12) = 1.4983, while semitone offset 19 gives 2^(19/12) = 2.9966.
TEST(PlayAudioCustomPitchEffect, PlaysScaleNotesAndSemitonesAndRefusesNotesOffTheScale) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Chime
components:
  - AudioSource: {_playOnAwake: false, _volume: 0.3}
  - PlayAudioCustomPitchEffect: {AudioClip: common/sounds/whoosh.wav, AudioSource: .}
)");
    auto& effect = *object.GetComponent<PlayAudioCustomPitchEffect>();
    auto& source = *object.GetComponent<AudioSource>();
    const struct {
        bool scale;
        int offset;
        float pitch;
    } cases[] = {
        {true, 0, 1.0f}, {true, 7, 2.0f}, {true, 4, 1.4983f}, {false, -12, 0.5f}, {false, 19, 2.9966f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.scale ? "scale" : "semitones", c.offset));
        // Stopping first means IsPlaying below shows that this case started the clip, not the case
        // before it.
        source.Stop();
        c.scale ? effect.PlayScaleOffset(c.offset) : effect.PlaySemitoneOffset(c.offset);
        EXPECT_NEAR(source.Pitch(), c.pitch, 1e-4f);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.Volume(), 0.3f) << "the volume is left alone";
    }

    source.Stop();
    source.SetPitch(1.0f);
    // The scale holds 11 notes, so 0 to 10 are valid, and 11 and -1 are the nearest offsets
    // outside. A refused note must neither start the clip nor touch the pitch.
    world.ExpectError("Invalid scale offset 11 with list count 11");
    world.ExpectError("Invalid scale offset -1 with list count 11");
    effect.PlayScaleOffset(11);
    effect.PlayScaleOffset(-1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Pitch(), 1.0f);
}
