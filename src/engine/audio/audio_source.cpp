/*
 * Connects a component's sound settings to a SoundPlayer on the world's device. The player is made
 * by the first Play or PlayOneShot; until then the setters only store their values, and stopping
 * or pausing does nothing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_service.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(AudioSource, Component) {
    FIELDS(_clip, _volume, _pitch, _loop, _playOnAwake);
    OPERATIONS(Play, Stop, Pause, UnPause);
    OVERLOAD(PlayOneShot, void(Ref<AudioClipAsset>));
    OVERLOAD(SetVolume, void(float));
    OVERLOAD(SetPitch, void(float));
}

SoundPlayer& AudioSource::Player() {
    if (!_player) {
        _player = std::make_unique<SoundPlayer>(AudioService::Of(WorldBase::Current()).Device());
        _player->SetVolume(_volume);
        _player->SetPitch(_pitch);
        _player->SetLoop(_loop);
    }
    return *_player;
}

void AudioSource::SetVolume(float volume) {
    // Negative and NaN volumes become 0; there is no upper limit here.
    _volume = volume > 0.0f ? volume : 0.0f;
    if (_player) _player->SetVolume(_volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (_player) _player->SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_player) _player->SetLoop(loop);
}

void AudioSource::Play() {
    SoundPlayer& player = Player();
    // Without a clip the player gets an empty one, so the previous clip is not played again.
    player.SetClip(_clip ? _clip->Clip() : AudioClip());
    // Settings are passed again at each start, so a field changed without its setter still takes
    // effect.
    player.SetVolume(_volume);
    player.SetPitch(_pitch);
    player.SetLoop(_loop);
    player.Play();
}

void AudioSource::Stop() {
    if (_player) _player->Stop();
}

void AudioSource::Pause() {
    if (_player) _player->Pause();
}

void AudioSource::UnPause() {
    if (_player) _player->UnPause();
}

void AudioSource::PlayOneShot(Ref<AudioClipAsset> clip, float volumeScale) {
    if (!clip) return;
    SoundPlayer& player = Player();
    player.SetVolume(_volume);
    player.SetPitch(_pitch);
    player.PlayOneShot(clip->Clip(), volumeScale);
}

void AudioSource::Enabled() {
    // Runs on every enabling, so a source switched off and on starts its clip again.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::Disabled() { Stop(); }

// The device goes with the world's services, before the objects' memory.
void AudioSource::Destroyed() { _player.reset(); }

}  // namespace engine
