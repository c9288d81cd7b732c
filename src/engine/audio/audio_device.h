// The sound output: a fixed pool of voices that play clips, mixed to the speakers, into a buffer, or nowhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// One playing clip: a pool slot and its generation. Stale once the voice ends or is stolen.
struct Voice {
    uint32_t index = 0;  // slot + 1; 0 is none
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(const Voice&, const Voice&) = default;
};

// How a voice plays its clip.
struct VoiceSettings {
    float gain = 1.0f;   // 0 is silent; clamped to 0..kMaxGain
    float pitch = 1.0f;  // a speed factor; clamped to kMinPitch..kMaxPitch
    bool loop = false;
    // One-shots are stolen first when every voice is busy.
    bool oneShot = false;
};

class AudioDevice {
public:
    static constexpr int kVoiceCount = 32;
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 64.0f;
    static constexpr float kMaxGain = 16.0f;

    enum class Output { Speakers, Loopback, Silent };

    // The named output, or the system's default when the name is empty. Without one, the device is silent
    // after one warning in the log, and every call still works: voices end when the clock passed to Update
    // has run through their clip.
    static std::unique_ptr<AudioDevice> OpenSpeakers(const std::string& name = {});
    // A mix rendered on demand by Render, for measuring. Throws std::runtime_error when the library lacks it.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 44100);
    // No output and no warning, for runs without sound.
    static std::unique_ptr<AudioDevice> OpenSilent();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Output Kind() const { return _output; }
    bool IsSilent() const { return _output == Output::Silent; }

    // Starts a clip. When every voice is busy, the oldest one-shot is stolen, else the oldest voice that does
    // not loop; with all of them looping, nothing plays. An empty clip plays nothing. Both give a false
    // Voice.
    Voice Play(const AudioClip& clip, const VoiceSettings& settings);
    void Stop(Voice voice);
    // True until the voice ends, is stopped or is stolen; a voice held by PauseAll is still playing, one
    // paused alone is not.
    bool IsPlaying(Voice voice) const;
    // Holds one voice where it is until Resume; it keeps its slot and is never stolen as ended.
    void Pause(Voice voice);
    void Resume(Voice voice);
    bool IsPaused(Voice voice) const;
    // Seconds into the clip (at pitch 1), 0 once the voice has ended.
    float Position(Voice voice) const;
    void SetGain(Voice voice, float gain);
    void SetPitch(Voice voice, float pitch);
    void SetLooping(Voice voice, bool loop);
    int VoicesPlaying() const;

    // Scales the whole mix; clamped to 0..kMaxGain.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return _masterVolume; }

    // Holds every voice where it is (focus loss); clips started meanwhile wait too.
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const { return _paused; }

    // Called once a frame with real seconds: sound ignores the game's time scale. Frees the voices that
    // ended and, when silent, is the clock that ends them.
    void Update(float realSeconds);

    // Loopback only: mixes the next `frames` frames, interleaved left, right. Throws std::logic_error on any
    // other output.
    std::vector<float> Render(int frames);
    int SampleRate() const { return _sampleRate; }

private:
    struct Slot {
        uint32_t generation = 1;
        bool active = false;
        bool held = false;    // paused by PauseAll, or started during it
        bool paused = false;  // paused alone by Pause
        bool oneShot = false;
        bool loop = false;
        uint64_t order = 0;
        float pitch = 1.0f;
        double position = 0.0;  // seconds into the clip, kept by Update when silent
        std::shared_ptr<const AudioClip::Data> clip;
        unsigned source = 0;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip::Data> clip;
        unsigned id = 0;
    };

    struct Connection;  // the library's device and context

    AudioDevice(Output output, std::unique_ptr<Connection> connection, int sampleRate);
    void MakeCurrent() const;
    const Slot* Find(Voice voice) const;
    Slot* Find(Voice voice);
    bool HasEnded(const Slot& slot) const;
    void Free(Slot& slot);
    Slot* Allocate();
    unsigned BufferFor(const std::shared_ptr<const AudioClip::Data>& clip);
    void ReleaseUnusedBuffers();

    Output _output;
    std::unique_ptr<Connection> _connection;
    int _sampleRate = 0;
    std::vector<Slot> _slots;
    std::unordered_map<const AudioClip::Data*, Buffer> _buffers;
    uint64_t _nextOrder = 0;
    float _masterVolume = 1.0f;
    bool _paused = false;
};

}  // namespace engine
