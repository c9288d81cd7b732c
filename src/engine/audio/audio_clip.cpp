/*
 * Builds audio clips of signed 16-bit samples from WAV data or from floats. Load reads a whole
 * file and passes it to Parse, which walks the chunks, has ReadFormat check the format chunk, and
 * converts the data chunk once the walk is over. FromSamples checks its arguments and converts
 * floats directly. Both paths finish their checks before they create the Data, so a failure throws
 * and leaves no partial clip. The accessors at the end also work on a clip that has no data.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxSampleRate = 384000;

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", name, reason));
}

// Little-endian: bytes 44 AC 00 00 in hex give 44100. Each byte is widened before its shift so
// that the top one cannot run into the sign bit of an int. The caller must make sure that four
// bytes exist at this offset.
uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool IsTag(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<ptrdiff_t>(at),
                      [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Accepts only PCM whose fields agree with each other; bytes after the first 16 are ignored. For
// 16-bit stereo at 44100 Hz the block size must be 4 and the byte rate 176400.
Format ReadFormat(std::span<const uint8_t> chunk, std::string_view name) {
    if (chunk.size() < 16)
        Fail(name, fmt::format("format chunk of {} bytes is shorter than 16", chunk.size()));
    const uint16_t tag = Read16(chunk, 0);
    if (tag != 1) Fail(name, fmt::format("format {} is not PCM", tag));
    Format format;
    format.channels = Read16(chunk, 2);
    const uint32_t rate = Read32(chunk, 4);
    const uint32_t byteRate = Read32(chunk, 8);
    format.blockAlign = Read16(chunk, 12);
    format.bits = Read16(chunk, 14);
    if (format.channels != 1 && format.channels != 2) {
        Fail(name, fmt::format("{} channels; only mono and stereo are read", format.channels));
    }
    if (format.bits != 8 && format.bits != 16) {
        Fail(name, fmt::format("{}-bit samples; only 8 and 16 bits are read", format.bits));
    }
    if (rate == 0 || rate > kMaxSampleRate) Fail(name, fmt::format("sample rate {} is out of range", rate));
    format.sampleRate = static_cast<int>(rate);
    if (format.blockAlign != format.channels * format.bits / 8) {
        Fail(name, fmt::format("block size {} does not match {} channels of {} bits", format.blockAlign,
                               format.channels, format.bits));
    }
    // The rate and block size are already limited here, so the product is at most 384000 * 4 and
    // fits in 32 bits.
    if (byteRate != rate * static_cast<uint32_t>(format.blockAlign)) {
        Fail(name, fmt::format("byte rate {} does not match the sample rate {}", byteRate, rate));
    }
    return format;
}

}  // namespace

AudioClip AudioClip::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path, "cannot open the file");
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) Fail(path, "cannot read the file");
    // The buffer is local to this call, which is enough because Parse copies the samples and the
    // name into the clip.
    return Parse(bytes, path);
}

// Expects one format chunk followed by one data chunk; chunks with other tags are skipped, before,
// between or after them.
AudioClip AudioClip::Parse(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        Fail(name, "not a RIFF WAVE file");
    }
    // The stored size leaves out the first 8 bytes, so a 48-byte file states 40. Keeping it in 64
    // bits stops the later + 8 from wrapping. File bytes beyond that size are ignored.
    const uint64_t riffSize = Read32(bytes, 4);
    if (riffSize < 4) Fail(name, fmt::format("RIFF size {} is too small", riffSize));
    if (riffSize + 8 > bytes.size()) {
        Fail(name,
             fmt::format("RIFF size {} runs past the end of the file ({} bytes)", riffSize, bytes.size()));
    }
    const size_t end = static_cast<size_t>(riffSize + 8);

    std::optional<Format> format;
    std::optional<std::span<const uint8_t>> data;
    size_t at = 12;
    while (at < end) {
        if (end - at < 8) Fail(name, fmt::format("chunk header at byte {} is cut short", at));
        const uint64_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // Comparing with the space left avoids adding a size from the file to an offset. The
        // header check above guarantees that body is not past end.
        if (size > end - body) {
            Fail(name,
                 fmt::format("chunk at byte {} of {} bytes runs past the end of the RIFF data", at, size));
        }
        const auto chunk = bytes.subspan(body, static_cast<size_t>(size));
        if (IsTag(bytes, at, "fmt ")) {
            if (format) Fail(name, "second format chunk");
            format = ReadFormat(chunk, name);
        } else if (IsTag(bytes, at, "data")) {
            if (!format) Fail(name, "data chunk before the format chunk");
            if (data) Fail(name, "second data chunk");
            // Only a view into bytes; conversion waits until the chunk walk has succeeded.
            data = chunk;
        }
        // Chunks are padded to an even size; a writer may leave the last pad byte off.
        at = std::min(end, body + static_cast<size_t>(size) + (size & 1));
    }
    if (!format) Fail(name, "no format chunk");
    if (!data) Fail(name, "no data chunk");
    // ReadFormat has ensured a block size of at least 1, so the division is valid. Whole frames
    // also mean an even byte count for 16-bit data, so the loop below can read in pairs. An empty
    // data chunk passes and gives a clip without samples.
    if (data->size() % static_cast<size_t>(format->blockAlign) != 0) {
        Fail(name, fmt::format("data size {} is not a whole number of {}-byte frames", data->size(),
                               format->blockAlign));
    }

    auto clip = std::make_shared<Data>();
    clip->channels = format->channels;
    clip->sampleRate = format->sampleRate;
    clip->name = std::string(name);
    if (format->bits == 8) {
        clip->samples.reserve(data->size());
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        for (uint8_t b : *data) clip->samples.push_back(static_cast<int16_t>((int(b) - 128) * 256));
    } else {
        clip->samples.reserve(data->size() / 2);
        for (size_t i = 0; i < data->size(); i += 2) {
            clip->samples.push_back(static_cast<int16_t>(Read16(*data, i)));
        }
    }
    return AudioClip(std::move(clip));
}

// Takes the channels interleaved, so a stereo clip needs an even number of samples. Bad arguments
// throw std::invalid_argument, whereas bad file content throws std::runtime_error.
AudioClip AudioClip::FromSamples(std::span<const float> samples, int channels, int sampleRate,
                                 std::string name) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument(fmt::format("a clip has 1 or 2 channels, not {}", channels));
    }
    if (sampleRate <= 0 || sampleRate > kMaxSampleRate) {
        throw std::invalid_argument(fmt::format("sample rate {} is out of range", sampleRate));
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        throw std::invalid_argument(
            fmt::format("{} samples do not make whole stereo frames", samples.size()));
    }
    auto clip = std::make_shared<Data>();
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    clip->name = std::move(name);
    clip->samples.reserve(samples.size());
    for (float s : samples) {
        // NaN and infinities turn into silence, and the rest is clamped so that the scaled value
        // fits 16 bits. The range is symmetric: -1 gives -32767, 1 gives 32767, and 0.5 rounds up
        // to 16384.
        const float v = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        clip->samples.push_back(static_cast<int16_t>(std::lround(v * 32767.0f)));
    }
    return AudioClip(std::move(clip));
}

// Seconds, from frames rather than samples, so stereo does not count double. Both factories reject
// a rate of 0, which keeps the division valid.
float AudioClip::Length() const {
    return _data ? static_cast<float>(static_cast<double>(FrameCount()) / _data->sampleRate) : 0.0f;
}

// The span views the clip's own storage, so it must not be used after that storage is gone.
std::span<const int16_t> AudioClip::Samples() const {
    return _data ? std::span<const int16_t>(_data->samples) : std::span<const int16_t>();
}

const std::string& AudioClip::Name() const {
    // Static, so the reference returned for a clip without data stays valid after the call.
    static const std::string kNone;
    return _data ? _data->name : kNone;
}

}  // namespace engine
