/*
 * Plays a clip on one voice and one-shots on a list of further voices, all on one device. Volume,
 * pitch and the paused flag are stored here as well as pushed to live voices, so a sound started
 * later gets the same state. Play lifts a pause first, while a one-shot started during a pause is
 * held until UnPause.
 */
#include "engine/audio/sound_player.h"

#include <utility>

namespace engine {

void SoundPlayer::SetVolume(float volume) {
    _volume = volume > 0.0f ? volume : 0.0f;
    _device->SetGain(_voice, _volume);
    for (const OneShot& shot : _oneShots) _device->SetGain(shot.voice, shot.scale * _volume);
}

void SoundPlayer::SetPitch(float pitch) {
    _pitch = pitch > AudioDevice::kMinPitch ? pitch : AudioDevice::kMinPitch;
    _device->SetPitch(_voice, _pitch);
    for (const OneShot& shot : _oneShots) _device->SetPitch(shot.voice, _pitch);
}

void SoundPlayer::SetLoop(bool loop) {
    _loop = loop;
    _device->SetLooping(_voice, loop);
}

void SoundPlayer::Play() {
    UnPause();
    _device->Stop(_voice);
    _voice = _device->Play(_clip, {.gain = _volume, .pitch = _pitch, .loop = _loop});
}

void SoundPlayer::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // Finished shots are dropped here; a held one is kept, or UnPause could not resume it.
    std::erase_if(_oneShots, [&](const OneShot& shot) {
        return !_device->IsPlaying(shot.voice) && !_device->IsPaused(shot.voice);
    });
    // Kept apart from the volume so SetVolume can rescale: 0.5 at volume 0.8 gives gain 0.4, and
    // 0.2 at volume 0.4.
    const float scale = volumeScale > 0.0f ? volumeScale : 0.0f;
    const Voice voice = _device->Play(clip, {.gain = scale * _volume, .pitch = _pitch, .oneShot = true});
    if (!voice) return;
    if (_paused) _device->Pause(voice);
    _oneShots.push_back({voice, scale});
}

void SoundPlayer::Pause() {
    if (std::exchange(_paused, true)) return;
    _device->Pause(_voice);
    for (const OneShot& shot : _oneShots) _device->Pause(shot.voice);
}

void SoundPlayer::UnPause() {
    if (!std::exchange(_paused, false)) return;
    _device->Resume(_voice);
    for (const OneShot& shot : _oneShots) _device->Resume(shot.voice);
}

void SoundPlayer::Stop() {
    _paused = false;
    _device->Stop(_voice);
    _voice = {};
    for (const OneShot& shot : _oneShots) _device->Stop(shot.voice);
    _oneShots.clear();
}

bool SoundPlayer::IsPlaying() const {
    return _device->IsPlaying(_voice) ||
           std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&](const OneShot& s) { return _device->IsPlaying(s.voice); });
}

}  // namespace engine
