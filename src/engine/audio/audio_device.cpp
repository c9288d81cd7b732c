/*
 * Plays clips through a fixed pool of OpenAL sources, or through bare slots timed by hand when
 * there is no output. Callers hold an index and a generation, which Find checks before a slot is
 * touched. Play takes a slot from Allocate and a shared buffer from BufferFor; Free gives the slot
 * back and makes old handles stale. A null _connection marks the silent device, whose voices run
 * out by the time passed to Update rather than by a source's state.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <stdexcept>

#include "engine/log/log.h"

namespace engine {

// Plain handles with no cleanup of their own: ~AudioDevice destroys the context and closes the
// device.
struct AudioDevice::Connection {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {

// The comparison is false for NaN, so NaN and negative gains both become 0; 20 becomes 16.
float SaneGain(float gain) { return gain > 0.0f ? std::min(gain, AudioDevice::kMaxGain) : 0.0f; }

float SanePitch(float pitch) {
    return pitch > AudioDevice::kMinPitch ? std::min(pitch, AudioDevice::kMaxPitch) : AudioDevice::kMinPitch;
}

// Stops at the first source the library refuses, so the pool may be smaller than kVoiceCount: a
// failure on the 17th leaves 16 voices. Needs the device's context to be current.
std::vector<unsigned> MakeSources() {
    std::vector<unsigned> sources;
    // Clears any earlier error, which would otherwise be taken for a failure of the first
    // alGenSources.
    alGetError();
    for (int i = 0; i < AudioDevice::kVoiceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        // Every voice is heard as it was recorded, not placed in the world.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        // A source's maximum gain is 1 by default, which would cut off gains between 1 and
        // kMaxGain.
        alSourcef(source, AL_MAX_GAIN, AudioDevice::kMaxGain);
        sources.push_back(source);
    }
    return sources;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers(const std::string& name) {
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!device) {
        Log::Warning(name.empty() ? std::string("no sound device: the game runs silent")
                                  : fmt::format("no sound device \"{}\": the game runs silent", name));
        return OpenSilent();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        Log::Warning("the sound device gave no context: the game runs silent");
        return OpenSilent();
    }
    // The device picks its own mixing rate, so it is read back rather than requested.
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<AudioDevice>(
        new AudioDevice(Output::Speakers, std::make_unique<Connection>(Connection{device, context}), rate));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        throw std::runtime_error("the sound library has no loopback device");
    }
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) throw std::runtime_error("cannot open a loopback sound device");
    if (!alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        throw std::runtime_error(
            fmt::format("the loopback device cannot mix float stereo at {} Hz", sampleRate));
    }
    // Pairs of attribute and value, ended by 0. Float stereo must match the two floats per frame
    // that Render allocates; HRTF and the limiter are off so that neither alters the measured mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        throw std::runtime_error("cannot make a context on the loopback sound device");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(
        Output::Loopback, std::make_unique<Connection>(Connection{device, context}), sampleRate));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(Output::Silent, nullptr, 0));
}

// The pool gets its final size here and never grows, so pointers to slots stay valid for the
// device's life.
AudioDevice::AudioDevice(Output output, std::unique_ptr<Connection> connection, int sampleRate)
    : _output(output), _connection(std::move(connection)), _sampleRate(sampleRate) {
    if (_connection) {
        MakeCurrent();
        for (unsigned source : MakeSources()) _slots.push_back(Slot{.source = source});
    } else {
        _slots.resize(kVoiceCount);
    }
}

AudioDevice::~AudioDevice() {
    if (!_connection) return;
    MakeCurrent();
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released before it is destroyed, and the device is closed last.
    for (Slot& slot : _slots) {
        if (slot.active) Free(slot);
        alDeleteSources(1, &slot.source);
    }
    for (auto& [data, buffer] : _buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_connection->context);
    alcCloseDevice(_connection->device);
}

void AudioDevice::MakeCurrent() const {
    // Several devices may live at once (a test's loopback beside the game's); each call speaks to its own.
    if (_connection && alcGetCurrentContext() != _connection->context) {
        alcMakeContextCurrent(_connection->context);
    }
}

// Turns a handle into its slot, or null when it is empty, out of range or stale. A handle {3, 7}
// names _slots[2] and matches only while that slot is active at generation 7.
const AudioDevice::Slot* AudioDevice::Find(Voice voice) const {
    if (voice.index == 0 || voice.index > _slots.size()) return nullptr;
    const Slot& slot = _slots[voice.index - 1];
    return slot.active && slot.generation == voice.generation ? &slot : nullptr;
}

AudioDevice::Slot* AudioDevice::Find(Voice voice) {
    return const_cast<Slot*>(static_cast<const AudioDevice*>(this)->Find(voice));
}

// Tells whether the source has run out by itself. Held and paused voices never count as ended,
// even one begun during PauseAll whose source is still AL_INITIAL. A silent device always gets
// false, since Update frees its voices once their time is up.
bool AudioDevice::HasEnded(const Slot& slot) const {
    if (!_connection || slot.held || slot.paused) return false;
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

void AudioDevice::Free(Slot& slot) {
    if (_connection) {
        MakeCurrent();
        alSourceStop(slot.source);
        // Detaching the buffer comes before the clip is let go, so a buffer whose clip has expired
        // is on no source and can be deleted.
        alSourcei(slot.source, AL_BUFFER, 0);
    }
    slot.active = false;
    slot.held = false;
    slot.paused = false;
    slot.clip.reset();
    // Makes every handle to this voice stale. Generation 0 is skipped on wrap-around, so it never
    // matches the default Voice.
    if (++slot.generation == 0) slot.generation = 1;
}

// Looks for a free slot, then for one that ended since the last Update, and steals only after
// that. Returns null when every voice loops and none is a one-shot.
AudioDevice::Slot* AudioDevice::Allocate() {
    for (Slot& slot : _slots) {
        if (!slot.active) return &slot;
    }
    for (Slot& slot : _slots) {
        if (HasEnded(slot)) {
            Free(slot);
            return &slot;
        }
    }
    Slot* oldest = nullptr;
    // A smaller order means an earlier start. With a one-shot of order 5 and a plain voice of
    // order 2, the first pass takes the one-shot although it is younger; the second pass runs only
    // if there are no one-shots.
    for (bool oneShotsOnly : {true, false}) {
        for (Slot& slot : _slots) {
            const bool candidate = oneShotsOnly ? slot.oneShot : !slot.loop;
            if (candidate && (!oldest || slot.order < oldest->order)) oldest = &slot;
        }
        if (oldest) break;
    }
    if (oldest) Free(*oldest);
    return oldest;
}

// Returns the buffer shared by all voices of this clip, uploading the samples on first use, or 0
// on failure. The map holds clips weakly, so a cached buffer does not keep its clip in memory.
unsigned AudioDevice::BufferFor(const std::shared_ptr<const AudioClip::Data>& clip) {
    auto found = _buffers.find(clip.get());
    if (found != _buffers.end()) {
        if (found->second.clip.lock() == clip) return found->second.id;
        // The address of a released clip, reused by a new one.
        alDeleteBuffers(1, &found->second.id);
        _buffers.erase(found);
    }
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(id, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    _buffers.emplace(clip.get(), Buffer{clip, id});
    return id;
}

void AudioDevice::ReleaseUnusedBuffers() {
    // A voice keeps its clip alive, so an expired clip's buffer is attached to no source.
    std::erase_if(_buffers, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

Voice AudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.IsEmpty()) return {};
    // Allocate may already have stolen a voice here, but the slot stays inactive until the fields
    // below are set.
    Slot* slot = Allocate();
    if (!slot) return {};
    const float pitch = SanePitch(settings.pitch);
    if (_connection) {
        MakeCurrent();
        const unsigned buffer = BufferFor(clip._data);
        if (buffer == 0) {
            Log::Error(fmt::format("{}: the sound device refused the clip", clip.Name()));
            return {};
        }
        alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(slot->source, AL_GAIN, SaneGain(settings.gain));
        alSourcef(slot->source, AL_PITCH, pitch);
        alSourcei(slot->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        if (!_paused) alSourcePlay(slot->source);
    }
    slot->active = true;
    // Under PauseAll the source is left unstarted, and held tells ResumeAll to start it.
    slot->held = _paused;
    slot->paused = false;
    slot->oneShot = settings.oneShot;
    slot->loop = settings.loop;
    slot->order = _nextOrder++;
    slot->pitch = pitch;
    slot->position = 0.0;
    slot->clip = clip._data;
    return Voice{static_cast<uint32_t>(slot - _slots.data()) + 1, slot->generation};
}

void AudioDevice::Stop(Voice voice) {
    if (Slot* slot = Find(voice)) Free(*slot);
}

bool AudioDevice::IsPlaying(Voice voice) const {
    const Slot* slot = Find(voice);
    return slot && !slot->paused && !HasEnded(*slot);
}

void AudioDevice::Pause(Voice voice) {
    Slot* slot = Find(voice);
    // An ended voice is left alone: once marked paused it would no longer count as ended, and
    // Resume would play it again from the start.
    if (!slot || slot->paused || HasEnded(*slot)) return;
    slot->paused = true;
    // Under PauseAll the source is already stopped in place, so the flag is enough; it keeps
    // ResumeAll from starting this voice.
    if (!_connection || slot->held) return;
    MakeCurrent();
    alSourcePause(slot->source);
}

void AudioDevice::Resume(Voice voice) {
    Slot* slot = Find(voice);
    // Clears the flag even under PauseAll, where ResumeAll then starts the source.
    if (!slot || !std::exchange(slot->paused, false)) return;
    if (!_connection || slot->held) return;
    MakeCurrent();
    alSourcePlay(slot->source);
}

bool AudioDevice::IsPaused(Voice voice) const {
    const Slot* slot = Find(voice);
    return slot && slot->paused;
}

float AudioDevice::Position(Voice voice) const {
    const Slot* slot = Find(voice);
    if (!slot || HasEnded(*slot)) return 0.0f;
    if (!_connection) return static_cast<float>(slot->position);
    MakeCurrent();
    ALfloat seconds = 0.0f;
    alGetSourcef(slot->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioDevice::SetGain(Voice voice, float gain) {
    Slot* slot = Find(voice);
    if (!slot || !_connection) return;
    MakeCurrent();
    alSourcef(slot->source, AL_GAIN, SaneGain(gain));
}

void AudioDevice::SetPitch(Voice voice, float pitch) {
    Slot* slot = Find(voice);
    if (!slot) return;
    // Kept in the slot as well, because Update multiplies by it when there is no source.
    slot->pitch = SanePitch(pitch);
    if (!_connection) return;
    MakeCurrent();
    alSourcef(slot->source, AL_PITCH, slot->pitch);
}

void AudioDevice::SetLooping(Voice voice, bool loop) {
    Slot* slot = Find(voice);
    if (!slot) return;
    slot->loop = loop;
    if (!_connection) return;
    MakeCurrent();
    alSourcei(slot->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

int AudioDevice::VoicesPlaying() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.active && !HasEnded(s); }));
}

void AudioDevice::SetMasterVolume(float volume) {
    _masterVolume = SaneGain(volume);
    if (!_connection) return;
    MakeCurrent();
    alListenerf(AL_GAIN, _masterVolume);
}

void AudioDevice::PauseAll() {
    if (std::exchange(_paused, true)) return;
    MakeCurrent();
    for (Slot& slot : _slots) {
        if (!slot.active) continue;
        // Ended voices must be freed before held is set, which would hide their end and let
        // ResumeAll replay them.
        if (HasEnded(slot)) {
            Free(slot);
            continue;
        }
        if (_connection) alSourcePause(slot.source);
        slot.held = true;
    }
}

void AudioDevice::ResumeAll() {
    if (!std::exchange(_paused, false)) return;
    MakeCurrent();
    for (Slot& slot : _slots) {
        if (!slot.active || !slot.held) continue;
        slot.held = false;
        // Resumes a paused source, and starts one that was begun during the pause; one paused alone waits.
        if (_connection && !slot.paused) alSourcePlay(slot.source);
    }
}

void AudioDevice::Update(float realSeconds) {
    // Negative, infinite and NaN times count as 0, so a bad clock value cannot corrupt a position.
    const double step = realSeconds > 0.0f && std::isfinite(realSeconds) ? realSeconds : 0.0;
    for (Slot& slot : _slots) {
        if (!slot.active) continue;
        if (_connection) {
            if (HasEnded(slot)) Free(slot);
            continue;
        }
        if (slot.held || slot.paused) continue;
        // Samples count both channels: 88200 stereo samples at 44100 Hz last 88200 / 2 / 44100 = 1
        // second.
        const double length =
            static_cast<double>(slot.clip->samples.size()) / slot.clip->channels / slot.clip->sampleRate;
        slot.position += step * slot.pitch;
        if (slot.position < length) continue;
        if (slot.loop) {
            // Keeps the overshoot so loops stay in time: 2.5 seconds into a 2-second clip becomes
            // 0.5, and a step longer than several loops still lands inside the clip.
            slot.position = std::fmod(slot.position, length);
        } else {
            Free(slot);
        }
    }
    if (_connection) {
        MakeCurrent();
        // Runs after ended voices are freed, so clips that only they kept alive lose their buffers
        // in the same call.
        ReleaseUnusedBuffers();
    }
}

std::vector<float> AudioDevice::Render(int frames) {
    if (_output != Output::Loopback) throw std::logic_error("only a loopback sound device renders on demand");
    // Two floats per frame, so 3 frames give 6 values; zero or negative counts give an empty mix.
    std::vector<float> mix(static_cast<size_t>(std::max(frames, 0)) * 2);
    if (frames <= 0) return mix;
    MakeCurrent();
    alcRenderSamplesSOFT(_connection->device, mix.data(), frames);
    return mix;
}

}  // namespace engine
