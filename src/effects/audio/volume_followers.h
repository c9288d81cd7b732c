// Audio sources that follow the master volume: a fixed or a changeable local factor times the effective
// volume, and a fade of the changeable factor.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

// Without an audio manager in the scene, the followers leave their source's volume alone.
class AudioLoopedStandaloneVolume : public engine::Component {
public:
    static void Describe(engine::Type<AudioLoopedStandaloneVolume>& type);

    void OnVolumeChanged(float volume);

    float VolumeScale = 1.0f;
    engine::Ref<engine::AudioSource> AudioSource;

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
};

class AudioSourceScaleVolumeBySettings : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourceScaleVolumeBySettings>& type);

    float LocalVolumeScale() const { return _localVolumeScale; }
    void SetLocalVolumeScale(float scale);
    void OnCurrentVolumeChangedListener(float volume);

private:
    void Enabled() override;
    void Disabled() override;
    void ApplicationQuitting() override { _isQuitting = true; }
    void AuthoringReset() override;

    float _localVolumeScale = 1.0f;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isQuitting = false;
};

// Fades a follower's factor along a curve; Execute restarts the fade.
class AudioSourceScaleVolumeEffect : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourceScaleVolumeEffect>& type);

    void Execute();

private:
    void Enabled() override;
    engine::Routine CRT();

    bool _executeOnEnable = false;
    engine::Ref<AudioSourceScaleVolumeBySettings> _audioSourceScale;
    float _startVolumeScale = 0.0f;
    bool _useCurrentAsStart = true;
    float _endVolumeScale = 0.0f;
    bool _useCurrentAsEnd = false;
    float _volumeScaleDuration = 1.0f;  // seconds of game time
    engine::AnimationCurve _scaleVolumeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};
