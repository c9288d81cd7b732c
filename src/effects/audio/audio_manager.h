// AudioManager: the scene's music and effects sources, the saved master volume and mute flag, and one-shots.
#pragma once

#include "core/events/safe_event.h"
#include "engine/audio/audio_clip_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"

// A sound that buttons, shops and bridges hold by value and play through the manager.
struct AudioSFXData {
    static void Describe(engine::Type<AudioSFXData>& type);

    // Through the scene's manager; nothing without a clip or a manager.
    void Play();

    engine::Ref<engine::AudioClipAsset> Clip;
    // Any value above -1, zero and negatives included, replaces the scale 1.
    float OverrideVolume = -1.0f;
};

class AudioManager : public engine::Component {
public:
    static void Describe(engine::Type<AudioManager>& type);

    static constexpr const char* PPKey_Volume = "PPKey_Volume";
    static constexpr const char* PPKey_IsUnmuted = "PPKey_IsUnmuted";
    static constexpr float DEFAULT_VOLUME = 0.5f;
    static constexpr int DEFAULT_ISUNMUTED = 1;

    // The manager stored when it was created, else the first in the scene; null when there is none.
    static AudioManager* Instance();

    // What every source and listener hears: the raw volume, or 0 while muted.
    float CurrentVolume() const { return _isUnmuted ? _currentVolume : 0.0f; }
    // The raw volume, also while muted.
    float CurrentVolumeScale() const { return _currentVolume; }
    bool IsUnmuted() const { return _isUnmuted; }
    // Only stores the flag: no save, no refresh, no event.
    void SetIsUnmutedFlag(bool value) { _isUnmuted = value; }

    // Saves the flag, then refreshes the sources and tells the listeners.
    void SetIsUnmuted(bool value);
    void RefreshVolume();
    // Unclamped. Saves only a volume that differs from the last one saved in this run.
    void ChangeVolume(float newValue);
    void SaveVolume();
    void LoadVolume();

    void PlayAudioSFXData(const AudioSFXData& data);
    // At the effective volume, times volumeScale only when that is above 0.
    void PlaySoundEffect(engine::Ref<engine::AudioClipAsset> clip, float volumeScale);

    engine::Ref<engine::AudioSource> AudioSourceMusic;
    engine::Ref<engine::AudioSource> AudioSourceEffects;
    // With the effective volume.
    SafeEvent<float> OnCurrentVolumeChanged;

private:
    void Created() override;
    void SetSourceVolumes();

    float _currentVolume = 1.0f;
    float _lastSavedVolume = 0.0f;
    bool _isUnmuted = true;
};
