// Plays one clip at a time, and any number of overlapping one-shots, at one volume and pitch.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

class SoundPlayer {
public:
    // The device must outlive the player.
    explicit SoundPlayer(AudioDevice& device) : _device(&device) {}
    ~SoundPlayer() { Stop(); }
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    const AudioClip& Clip() const { return _clip; }
    // Takes effect at the next Play.
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    // 0 and up; changes what is playing at once.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // A speed factor; values at or below 0 play at the slowest pitch the device allows.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // Plays the clip from its start, replacing the clip that was playing.
    void Play();
    // Plays a clip over whatever is playing, at volumeScale x Volume(); it cannot loop or be stopped alone.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and every one-shot where they are; UnPause goes on from there, Play starts over.
    void Pause();
    void UnPause();
    bool IsPaused() const { return _paused; }
    // The clip or any one-shot, unless paused.
    bool IsPlaying() const;
    // Seconds into the clip, 0 when it is not playing.
    float Time() const { return _device->Position(_voice); }

private:
    struct OneShot {
        Voice voice;
        float scale = 1.0f;
    };

    AudioDevice* _device;
    AudioClip _clip;
    Voice _voice;
    std::vector<OneShot> _oneShots;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _paused = false;
};

}  // namespace engine
