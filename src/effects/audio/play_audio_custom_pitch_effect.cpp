/*
 * Turns a position in a list of semitone offsets into a playback pitch and plays the clip once on
 * its own source.
 */
#include "effects/audio/play_audio_custom_pitch_effect.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/log.h"

DESCRIBE(PlayAudioCustomPitchEffect, engine::Component) {
    FIELDS(AudioClip, AudioSource, ScaleOffsetList);
    OPERATIONS(PlayScaleOffset, PlaySemitoneOffset);
}

// With the default list, position 4 gives 7 semitones.
void PlayAudioCustomPitchEffect::PlayScaleOffset(int scaleOffset) {
    if (scaleOffset < 0 || scaleOffset >= static_cast<int>(ScaleOffsetList.size())) {
        engine::Log::Error(
            fmt::format("Invalid scale offset {} with list count {}", scaleOffset, ScaleOffsetList.size()),
            this);
        return;
    }
    PlaySemitoneOffset(ScaleOffsetList[static_cast<size_t>(scaleOffset)]);
}

void PlayAudioCustomPitchEffect::PlaySemitoneOffset(int semitoneOffset) {
    // 12 semitones give pitch 2, 7 give about 1.498, and -12 gives 0.5.
    AudioSource->SetPitch(std::pow(2.0f, static_cast<float>(semitoneOffset) / 12.0f));
    AudioSource->PlayOneShot(AudioClip);
}
