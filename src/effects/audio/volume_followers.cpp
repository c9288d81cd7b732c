/*
 * Keeps audio sources at the manager's effective volume times a local scale, and fades that scale
 * over time. The two followers apply the current volume when enabled and then listen for changes
 * until disabled. The fade writes only the local scale through AudioSourceScaleVolumeBySettings,
 * so a change of volume or mute during a fade still takes effect.
 */
#include "effects/audio/volume_followers.h"

#include <algorithm>

#include "effects/audio/audio_manager.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(AudioLoopedStandaloneVolume, engine::Component) {
    FIELDS(VolumeScale, AudioSource);
    OPERATIONS(OnVolumeChanged);
}

void AudioLoopedStandaloneVolume::AuthoringReset() {
    if (!AudioSource) AudioSource = GetComponent<engine::AudioSource>();
}

void AudioLoopedStandaloneVolume::Enabled() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->OnCurrentVolumeChanged.AddListener(this, &AudioLoopedStandaloneVolume::OnVolumeChanged);
    // The event reports only later changes, so the present volume has to be applied by hand. If no
    // manager exists at this point, the source keeps its volume and follows nothing until the next
    // enable.
    OnVolumeChanged(manager->CurrentVolume());
}

void AudioLoopedStandaloneVolume::Disabled() {
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->OnCurrentVolumeChanged.RemoveListener(this, &AudioLoopedStandaloneVolume::OnVolumeChanged);
    }
}

void AudioLoopedStandaloneVolume::OnVolumeChanged(float volume) {
    AudioSource->SetVolume(VolumeScale * volume);
}

DESCRIBE(AudioSourceScaleVolumeBySettings, engine::Component) {
    FIELDS(_localVolumeScale, _audioSource, _isQuitting);
    OPERATIONS(SetLocalVolumeScale, OnCurrentVolumeChangedListener);
}

void AudioSourceScaleVolumeBySettings::AuthoringReset() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
}

void AudioSourceScaleVolumeBySettings::Enabled() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    OnCurrentVolumeChangedListener(manager->CurrentVolume());
    manager->OnCurrentVolumeChanged.AddListener(
        this, &AudioSourceScaleVolumeBySettings::OnCurrentVolumeChangedListener);
}

void AudioSourceScaleVolumeBySettings::Disabled() {
    // No manager is looked up during shutdown.
    if (_isQuitting) return;
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->OnCurrentVolumeChanged.RemoveListener(
            this, &AudioSourceScaleVolumeBySettings::OnCurrentVolumeChangedListener);
    }
}

// The scale is stored even without a manager, so the next volume event uses it. Volume 0.5 and
// scale 0.6 set the source to 0.3.
void AudioSourceScaleVolumeBySettings::SetLocalVolumeScale(float scale) {
    _localVolumeScale = scale;
    if (const AudioManager* manager = AudioManager::Instance()) {
        _audioSource->SetVolume(manager->CurrentVolume() * scale);
    }
}

void AudioSourceScaleVolumeBySettings::OnCurrentVolumeChangedListener(float volume) {
    _audioSource->SetVolume(_localVolumeScale * volume);
}

DESCRIBE(AudioSourceScaleVolumeEffect, engine::Component) {
    FIELDS(_executeOnEnable, _audioSourceScale, _startVolumeScale, _useCurrentAsStart, _endVolumeScale,
           _useCurrentAsEnd, _volumeScaleDuration, _scaleVolumeCurve);
    OPERATIONS(Execute);
}

void AudioSourceScaleVolumeEffect::Enabled() {
    if (_executeOnEnable) Execute();
}

void AudioSourceScaleVolumeEffect::Execute() {
    // A fade still running is stopped first, or two routines would write the same scale in turn.
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

engine::Routine AudioSourceScaleVolumeEffect::CRT() {
    // Read once, before the first write, so "current" means the scale at the moment the fade
    // begins. With both flags set, start and end are equal and the scale holds still.
    const float current = _audioSourceScale->LocalVolumeScale();
    const float start = _useCurrentAsStart ? current : _startVolumeScale;
    const float end = _useCurrentAsEnd ? current : _endVolumeScale;
    // The first step is written before any wait. A duration of 0 or less skips the loop, and with
    // it the division, and goes straight to the final value. From 0 to 1 over 2 seconds with a
    // linear curve, t = 0.5 gives a scale of 0.25.
    for (float t = 0.0f; t < _volumeScaleDuration; t += engine::Time::Delta()) {
        const float progress = std::clamp(_scaleVolumeCurve.Evaluate(t / _volumeScaleDuration), 0.0f, 1.0f);
        _audioSourceScale->SetLocalVolumeScale(engine::Lerp(start, end, progress));
        co_await engine::NextFrame();
    }
    // The loop stops short of the full duration, so the end is set here. The curve's last value
    // decides where it lands: 1 gives the end scale, 0 returns to the start, and 1.2 goes past the
    // end, as this step is not clamped.
    _audioSourceScale->SetLocalVolumeScale(
        engine::LerpUnclamped(start, end, _scaleVolumeCurve.Evaluate(1.0f)));
}
