/*
 * Keeps one master volume and one mute flag, and derives from them the effective volume that
 * sources, one-shots and listeners receive. Creation registers the manager for scene lookup and
 * then loads both settings from the preference store. Later changes update the fields first, then
 * the sources, and tell the listeners last, so a listener that reads the manager back sees the new
 * state.
 */
#include "effects/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/scene_singleton.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(AudioSFXData) { FIELDS(Clip, OverrideVolume); }

void AudioSFXData::Play() {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayAudioSFXData(*this);
}

DESCRIBE(AudioManager, engine::Component) {
    FIELDS(AudioSourceMusic, AudioSourceEffects, _currentVolume, _lastSavedVolume, _isUnmuted);
    OPERATIONS(SetIsUnmuted, RefreshVolume, ChangeVolume, SaveVolume, LoadVolume);
    PRIORITY(-500);
}

AudioManager* AudioManager::Instance() { return FindSceneSingleton<AudioManager>(); }

void AudioManager::Created() {
    StoreSceneSingleton(this);
    LoadVolume();
}

void AudioManager::SetSourceVolumes() {
    const float volume = CurrentVolume();
    if (AudioSourceMusic) AudioSourceMusic->SetVolume(volume);
    if (AudioSourceEffects) AudioSourceEffects->SetVolume(volume);
}

void AudioManager::SetIsUnmuted(bool value) {
    _isUnmuted = value;
    if (engine::PreferenceStore* store = engine::World::Current().Preferences()) {
        store->SetInt(PPKey_IsUnmuted, value ? 1 : 0);
    }
    RefreshVolume();
}

void AudioManager::RefreshVolume() {
    SetSourceVolumes();
    OnCurrentVolumeChanged.Invoke(CurrentVolume());
}

void AudioManager::ChangeVolume(float newValue) {
    _currentVolume = newValue;
    SetSourceVolumes();
    SaveVolume();
    OnCurrentVolumeChanged.Invoke(CurrentVolume());
}

// The preference store may be absent. The volume is then still marked as saved, so the same value
// is not tried again.
void AudioManager::SaveVolume() {
    if (_currentVolume == _lastSavedVolume) return;
    if (engine::PreferenceStore* store = engine::World::Current().Preferences()) {
        store->SetFloat(PPKey_Volume, _currentVolume);
    }
    _lastSavedVolume = _currentVolume;
}

void AudioManager::LoadVolume() {
    engine::PreferenceStore* store = engine::World::Current().Preferences();
    const float saved = store ? store->GetFloat(PPKey_Volume, DEFAULT_VOLUME) : DEFAULT_VOLUME;
    // The slider holds 0 to 1; a saved NaN or infinity is damage and gives the default.
    const float volume = std::isfinite(saved) ? std::clamp(saved, 0.0f, 1.0f) : DEFAULT_VOLUME;
    // Written directly because SaveVolume could skip the repair: a stored -3 clamps to 0, which
    // equals the initial _lastSavedVolume. NaN also gets here, as it differs from every number.
    if (store && volume != saved) store->SetFloat(PPKey_Volume, volume);
    // Listeners hear twice during a load: once here with the mute flag as it stood before, then
    // from SetIsUnmuted with the loaded flag, which settles the final value.
    ChangeVolume(volume);
    SetIsUnmuted((store ? store->GetInt(PPKey_IsUnmuted, DEFAULT_ISUNMUTED) : DEFAULT_ISUNMUTED) == 1);
}

void AudioManager::PlayAudioSFXData(const AudioSFXData& data) {
    if (!data.Clip) return;
    // At volume 0.8 an override of 0.5 passes 0.4 to the one-shot, an override of 0 passes 0, and
    // the default -1 passes 0.8.
    const float scale = data.OverrideVolume > -1.0f ? data.OverrideVolume : 1.0f;
    AudioSourceEffects->PlayOneShot(data.Clip, scale * CurrentVolume());
}

// At volume 0.5 a scale of 0.4 gives 0.2, while 0 and -1 both give 0.5, so a scale of 0 does not
// silence the clip here.
void AudioManager::PlaySoundEffect(engine::Ref<engine::AudioClipAsset> clip, float volumeScale) {
    const float volume = CurrentVolume();
    AudioSourceEffects->PlayOneShot(clip, volumeScale > 0.0f ? volume * volumeScale : volume);
}
