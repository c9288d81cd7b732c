// Pitched one-shots by ID: bridges known by a string ID play a random pitch, clip and volume on pooled
// sources; a collision can play one.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/content/layer_mask.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

class AudioSingleEffectPitchBridge;

// A pooled audio source: playing for one bridge, or waiting in that bridge's free list.
class AudioSourcePooledMono : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourcePooledMono>& type);

    // At `pitch` and the manager's effective volume x volumeScale, fixed for this sound; hands itself back
    // when the clip has played out at that pitch (scaled game time).
    void Play(AudioSingleEffectPitchBridge& effectPitch, float pitch,
              engine::Ref<engine::AudioClipAsset> clip, float volumeScale);
    // Back to the bridge that played it last.
    void Done();

    engine::Ref<engine::AudioSource> Source;

private:
    engine::Ref<AudioSingleEffectPitchBridge> _effectPitch;
};

class AudioSingleEffectPitchBridge : public engine::Component {
public:
    static void Describe(engine::Type<AudioSingleEffectPitchBridge>& type);

    // The registered bridge; else every active bridge with that ID registers and plays; else an error.
    static void Play(const std::string& id);
    static AudioSingleEffectPitchBridge* Instance();

    // Refused within MinTimeBetweenClip real seconds of the last one (a gap of exactly that too).
    void Play();
    // At exactly this pitch and volume scale, with no gap test.
    void Play(float pitchOffset, float volumeScale);
    void PlayDone(AudioSourcePooledMono& t);
    // The first holder of an ID keeps it; a duplicate logs two errors.
    void AddToDictionary();

    std::string MyID = "ID";
    bool CanPlay = true;
    engine::Ref<engine::AudioClipAsset> Clip;
    bool UseClipList = false;
    std::vector<engine::Ref<engine::AudioClipAsset>> ClipList;
    bool UseVolumeScaleRange = false;
    engine::Vector2 VolumeScaleRange{1.0f, 1.0f};
    engine::Vector2 PitchRange{1.0f, 1.0f};
    float MinTimeBetweenClip = 0.1f;  // real seconds
    engine::Ref<engine::Transform> MyTransform;
    // Its root carries an AudioSourcePooledMono.
    engine::Ref<engine::GameObject> AudioSourcePrefab;
    float LastTime = -1.0f;
    std::vector<engine::Ref<AudioSourcePooledMono>> FreeAudioSources;  // oldest first

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
    engine::Ref<engine::AudioClipAsset> PickClip();
    AudioSourcePooledMono& TakeSource();

    friend class AudioSourcePooledMono;
};

// Plays a pitch bridge by ID when its object starts touching something on the chosen layers.
class AudioOnCollision : public engine::Component {
public:
    static void Describe(engine::Type<AudioOnCollision>& type);

    engine::LayerMask CollisionLayerMask;
    std::string PitchBridgeID = "PitchID";

private:
    void ContactEntered(const engine::Contact& contact) override;
};
