// A sound in the content folder, named by its path (a .wav file) wherever a field takes a clip.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/object/asset.h"

namespace engine {

class AudioClipAsset : public Asset {
public:
    static void Describe(Type<AudioClipAsset>& type);

    AudioClipAsset() = default;
    explicit AudioClipAsset(AudioClip clip) : _clip(std::move(clip)) {}

    const AudioClip& Clip() const { return _clip; }
    // Seconds at pitch 1.
    float Length() const { return _clip.Length(); }

private:
    AudioClip _clip;
};

}  // namespace engine
