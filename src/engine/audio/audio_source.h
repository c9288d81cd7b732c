// AudioSource: a component that plays a clip, and overlapping one-shots, on the world's sound output.
#pragma once

#include <memory>

#include "engine/audio/audio_clip_asset.h"
#include "engine/audio/sound_player.h"
#include "engine/object/component.h"
#include "engine/ref/ref.h"

namespace engine {

/// Sound is not placed in the world and ignores the time scale. Disabling the component stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Ref<AudioClipAsset>& Clip() const { return _clip; }
    // Takes effect at the next Play.
    void SetClip(Ref<AudioClipAsset> clip) { _clip = clip; }
    // 0 and up; changes what is playing at once, one-shots included.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // A speed factor; changes what is playing at once.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // Plays the clip from its start (nothing without a clip), replacing the clip that was playing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on, Play starts over.
    void Pause();
    void UnPause();
    // Plays `clip` over whatever plays, at volumeScale x Volume() and the source's pitch.
    void PlayOneShot(Ref<AudioClipAsset> clip, float volumeScale);
    void PlayOneShot(Ref<AudioClipAsset> clip) { PlayOneShot(clip, 1.0f); }
    // The clip or any one-shot, and not paused.
    bool IsPlaying() const { return _player && _player->IsPlaying(); }
    bool IsPaused() const { return _player && _player->IsPaused(); }
    // Seconds into the clip, 0 when it is not playing.
    float Time() const { return _player ? _player->Time() : 0.0f; }

private:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    SoundPlayer& Player();

    Ref<AudioClipAsset> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    std::unique_ptr<SoundPlayer> _player;  // made on first need, on the world's device
};

}  // namespace engine
