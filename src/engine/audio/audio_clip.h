// A sound held in memory, shared by everything that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The empty clip: length 0, plays nothing.
    AudioClip() = default;

    // Reads a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo, at any rate. A missing file, or one whose
    // sizes or fields are wrong, throws std::runtime_error with a message that begins with the path.
    static AudioClip Load(const std::string& path);
    // The same from bytes already read; `name` begins every error message.
    static AudioClip Parse(std::span<const uint8_t> bytes, std::string_view name);
    // Samples in -1..1 (clamped; non-finite ones read as 0), interleaved left, right when stereo.
    // Throws std::invalid_argument for channels other than 1 or 2, a rate <= 0, or a partial frame.
    static AudioClip FromSamples(std::span<const float> samples, int channels, int sampleRate,
                                 std::string name = {});

    bool IsEmpty() const { return FrameCount() == 0; }
    int Channels() const { return _data ? _data->channels : 1; }
    int SampleRate() const { return _data ? _data->sampleRate : 0; }
    int64_t FrameCount() const {
        return _data ? static_cast<int64_t>(_data->samples.size()) / _data->channels : 0;
    }
    // Seconds at pitch 1.
    float Length() const;
    // 16-bit samples, interleaved when stereo.
    std::span<const int16_t> Samples() const;
    const std::string& Name() const;

    // Clips are equal when they share the same samples.
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a._data == b._data; }

private:
    friend class AudioDevice;
    struct Data {
        std::vector<int16_t> samples;
        int channels = 1;
        int sampleRate = 0;
        std::string name;
    };
    explicit AudioClip(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    std::shared_ptr<const Data> _data;
};

}  // namespace engine
