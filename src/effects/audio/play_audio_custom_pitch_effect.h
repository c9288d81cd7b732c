// PlayAudioCustomPitchEffect: plays a clip as a note of a major scale by shifting its pitch.
#pragma once

#include <vector>

#include "engine/audio/audio_clip_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"

class PlayAudioCustomPitchEffect : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioCustomPitchEffect>& type);

    // The note at ScaleOffsetList[scaleOffset]; an index outside the list is an error and plays nothing.
    void PlayScaleOffset(int scaleOffset);
    // Pitch 2^(semitoneOffset / 12). The source's volume is left alone: mute settings do not reach it.
    void PlaySemitoneOffset(int semitoneOffset);

    engine::Ref<engine::AudioClipAsset> AudioClip;
    engine::Ref<engine::AudioSource> AudioSource;
    // Semitones of a major scale over an octave and a half, from the clip's own pitch.
    std::vector<int> ScaleOffsetList = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17};
};
