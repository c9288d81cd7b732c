/*
 * Plays sounds by string ID through a per-world registry of bridges. A bridge enters the registry
 * when enabled; a request finds it there, or searches the active bridges and registers the
 * matches. The bridge then picks pitch, clip and volume and lends a pooled source to the sound.
 * The source sets a timer for the clip's real playing time and afterwards returns to the bridge's
 * free list, ready for the next sound. Collisions feed into the same path by ID.
 */
#include "effects/audio/audio_single_effect_pitch_bridge.h"

#include <fmt/format.h>

#include <cmath>

#include "core/utilities/scene_singleton.h"
#include "effects/audio/audio_manager.h"
#include "effects/registry/id_registry.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/world/world.h"

namespace {

// Held as statics of the current world, so the IDs registered in one world are not seen in
// another.
struct PitchBridgeStatics {
    IDRegistry<AudioSingleEffectPitchBridge> IDToAudioEffectBridgeDictionary;
};

auto& Dictionary() {
    return engine::World::Current().Statics<PitchBridgeStatics>().IDToAudioEffectBridgeDictionary;
}

engine::Random& Rng() { return engine::World::Current().GetRandom(); }

}  // namespace

DESCRIBE(AudioSourcePooledMono, engine::Component) { FIELDS(Source, _effectPitch); }

void AudioSourcePooledMono::Play(AudioSingleEffectPitchBridge& effectPitch, float pitch,
                                 engine::Ref<engine::AudioClipAsset> clip, float volumeScale) {
    _effectPitch = &effectPitch;
    Source->SetPitch(pitch);
    Source->SetClip(clip);
    // Without a manager there are no settings to follow.
    const AudioManager* manager = AudioManager::Instance();
    Source->SetVolume((manager ? manager->CurrentVolume() : 1.0f) * volumeScale);
    Source->Play();
    // A low pitch plays longer: hand the source back only once the sound has played out.
    const float length = clip ? clip->Length() : 0.0f;
    // A 2 second clip takes 4 seconds at pitch 0.5 and 1 second at pitch 2. The absolute value
    // keeps the wait positive for negative pitches, and pitch 0 falls back to the plain length
    // instead of dividing by zero.
    const float seconds = pitch != 0.0f ? length / std::abs(pitch) : length;
    CallLater("Done", seconds, [this] { Done(); });
}

// The bridge may be gone by the time the sound ends; there is then no free list to return to.
void AudioSourcePooledMono::Done() {
    if (AudioSingleEffectPitchBridge* bridge = _effectPitch.Get()) bridge->PlayDone(*this);
}

DESCRIBE(AudioSingleEffectPitchBridge, engine::Component) {
    FIELDS(MyID, CanPlay, Clip, UseClipList, ClipList, UseVolumeScaleRange, VolumeScaleRange, PitchRange,
           MinTimeBetweenClip, MyTransform, AudioSourcePrefab, LastTime, FreeAudioSources);
    OVERLOAD(Play, void());
    OPERATIONS(AddToDictionary);
}

AudioSingleEffectPitchBridge* AudioSingleEffectPitchBridge::Instance() {
    return FindSceneSingleton<AudioSingleEffectPitchBridge>();
}

// The search covers an active bridge whose ID has no entry, for instance after a duplicate was
// disabled and took the entry with it. Registering the match lets the next call take the short
// way. If several active bridges share the ID, all of them play in this call, though only the
// first gets the entry.
void AudioSingleEffectPitchBridge::Play(const std::string& id) {
    if (AudioSingleEffectPitchBridge* registered = Dictionary().Find(id)) {
        registered->Play();
        return;
    }
    bool matched = false;
    for (AudioSingleEffectPitchBridge* bridge :
         engine::World::Current().FindAll<AudioSingleEffectPitchBridge>()) {
        if (!bridge->IsActiveAndEnabled() || bridge->MyID != id) continue;
        matched = true;
        bridge->AddToDictionary();
        bridge->Play();
    }
    if (!matched)
        engine::Log::Error(fmt::format("No AudioSingleEffectPitchBridge with ID \"{}\"", id), nullptr);
}

void AudioSingleEffectPitchBridge::AddToDictionary() {
    auto& dictionary = Dictionary();
    if (dictionary.Add(MyID, this) != IDRegistry<AudioSingleEffectPitchBridge>::AddResult::Taken) return;
    // Taken means that another bridge holds the ID, so the lookup has a result to dereference. The
    // two logs point at the holder and at this object, so both can be found.
    AudioSingleEffectPitchBridge& holder = *dictionary.Find(MyID);
    engine::Log::Error(
        fmt::format("AudioSingleEffectPitchBrige - duplicate ID {} on objects in this and next log: {}", MyID,
                    holder.GetGameObject().Name()),
        &holder);
    engine::Log::Error(
        fmt::format("AudioSingleEffectPitchBrige - duplicate ID {} on objects in this and prev log: {}", MyID,
                    GetGameObject().Name()),
        this);
}

void AudioSingleEffectPitchBridge::AuthoringReset() {
    if (!MyTransform) MyTransform = &GetTransform();
}

void AudioSingleEffectPitchBridge::Enabled() { AddToDictionary(); }

void AudioSingleEffectPitchBridge::Disabled() {
    // Relied on: a duplicate that never held the ID still removes the holder's entry.
    Dictionary().Remove(MyID);
}

// May return null, for an empty list or an unset clip. Both Play overloads test for that before
// they take a source.
engine::Ref<engine::AudioClipAsset> AudioSingleEffectPitchBridge::PickClip() {
    if (!UseClipList) return Clip;
    if (ClipList.empty()) return {};
    return ClipList[static_cast<size_t>(Rng().Range(0, static_cast<int>(ClipList.size())))];
}

// A source is out of the free list while it sounds, so overlapping sounds get separate sources and
// the pool grows to the largest overlap. References to destroyed sources are dropped on the way. A
// new copy is made under MyTransform only when no live source is left.
AudioSourcePooledMono& AudioSingleEffectPitchBridge::TakeSource() {
    while (!FreeAudioSources.empty()) {
        engine::Ref<AudioSourcePooledMono> free = FreeAudioSources.front();
        FreeAudioSources.erase(FreeAudioSources.begin());
        if (free) return *free;
    }
    engine::GameObject& copy = engine::Instantiate(*AudioSourcePrefab, MyTransform.Get());
    engine::Ref<AudioSourcePooledMono> source = copy.GetComponent<AudioSourcePooledMono>();
    return *source;
}

void AudioSingleEffectPitchBridge::Play() {
    if (!CanPlay) return;
    const float now = engine::Time::RealNow();
    // LastTime starts at -1, so with the default gap of 0.1 even a call at time 0 passes: 0.1 < 1.
    if (!(MinTimeBetweenClip < now - LastTime)) return;
    // Stamped before the clip is picked, so a call that finds no clip still starts a new gap.
    LastTime = now;
    const float pitch = Rng().Range(PitchRange.x, PitchRange.y);
    const engine::Ref<engine::AudioClipAsset> clip = PickClip();
    // Nothing to play: keep the pool as it is.
    if (!clip) return;
    const float volumeScale =
        UseVolumeScaleRange ? Rng().Range(VolumeScaleRange.x, VolumeScaleRange.y) : 1.0f;
    TakeSource().Play(*this, pitch, clip, volumeScale);
}

// Leaves LastTime alone, so these plays neither wait for the gap nor delay the next random one.
void AudioSingleEffectPitchBridge::Play(float pitchOffset, float volumeScale) {
    if (!CanPlay) return;
    const engine::Ref<engine::AudioClipAsset> clip = PickClip();
    if (!clip) return;
    TakeSource().Play(*this, pitchOffset, clip, volumeScale);
}

void AudioSingleEffectPitchBridge::PlayDone(AudioSourcePooledMono& t) { FreeAudioSources.emplace_back(&t); }

DESCRIBE(AudioOnCollision, engine::Component) { FIELDS(CollisionLayerMask, PitchBridgeID); }

// The sound is asked for by ID, so the bridge can sit on another object, and its minimum gap also
// thins out rapid contacts.
void AudioOnCollision::ContactEntered(const engine::Contact& contact) {
    if (contact.other && CollisionLayerMask.Contains(contact.other->GetGameObject().Layer())) {
        AudioSingleEffectPitchBridge::Play(PitchBridgeID);
    }
}
