/*
 * Builds small WAV files in memory, byte by byte, and checks what AudioClip makes of them. Sample
 * bytes and a format description are wrapped into chunks, the chunks into a RIFF file, and the
 * bytes go to Parse. Good files are compared sample by sample; broken ones go through a helper
 * that turns the exception into text, so that the file name and reason can be checked. The last
 * tests load from disk, build clips from float samples and hold the shared sound files to length
 * and size limits.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include "source_dir.h"

namespace engine {
namespace {

// The cases fill this by position, so the order of the fields matters. The data is raw sample
// bytes and isn't checked against the other fields, which lets a test write a file that ends in
// the middle of a frame.
struct WavShape {
    int channels = 1;
    int rate = 22050;
    int bits = 16;
    std::vector<uint8_t> data;
};

// Low byte first, as RIFF files store numbers. Bits above the lower 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// The tag must be four characters long. The size written is that of the body alone, without the
// padding byte.
void PutChunk(std::vector<uint8_t>& out, std::string_view tag, const std::vector<uint8_t>& body) {
    out.insert(out.end(), tag.begin(), tag.end());
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // Chunks start at even offsets: a 3-byte body takes 4 bytes in the file though its size field
    // says 3.
    if (body.size() % 2) out.push_back(0);
}

// Sixteen bytes: format at 0, channels at 2, rate at 4, byte rate at 8, block size at 12, bits at
// 14. The corrupt-file cases patch fields by these offsets. For 16-bit stereo at 44100 the block
// is 2 * 16 / 8 = 4 bytes and the byte rate 176400.
std::vector<uint8_t> FormatChunk(const WavShape& shape) {
    std::vector<uint8_t> fmt;
    const uint32_t block = static_cast<uint32_t>(shape.channels * shape.bits / 8);
    Put16(fmt, 1);
    Put16(fmt, static_cast<uint32_t>(shape.channels));
    Put32(fmt, static_cast<uint32_t>(shape.rate));
    Put32(fmt, static_cast<uint32_t>(shape.rate) * block);
    Put16(fmt, block);
    Put16(fmt, static_cast<uint32_t>(shape.bits));
    return fmt;
}

// A RIFF file of the given chunks, its size field filled in.
std::vector<uint8_t> Riff(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks) {
    // The WAVE tag goes into the body because the RIFF size counts it, but not the 8 bytes of the
    // RIFF tag and the size itself.
    std::vector<uint8_t> body{'W', 'A', 'V', 'E'};
    for (const auto& [tag, chunk] : chunks) PutChunk(body, tag, chunk);
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Wav(const WavShape& shape) {
    return Riff({{"fmt ", FormatChunk(shape)}, {"data", shape.data}});
}

std::vector<uint8_t> Samples16(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> out;
    for (int16_t v : values) Put16(out, static_cast<uint16_t>(v));
    return out;
}

// Another exception type isn't caught and fails the test. The "no error" text lacks the file name,
// so a broken file that parses fails the caller's check too.
std::string ErrorOf(const std::vector<uint8_t>& bytes) {
    try {
        AudioClip::Parse(bytes, "sounds/broken.wav");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// Clips hold 16-bit samples whatever the file's width. An 8-bit sample is unsigned with its middle
// at 0x80, so it becomes (byte - 128) * 256: 0xff gives 127 * 256 = 32512 and 0x40 gives -16384.
// Stereo samples stay interleaved, so four of them make two frames.
TEST(AudioClip, ReadsPcmOfEachWidthAndLayout) {
    const struct {
        const char* name;
        WavShape shape;
        int frames;
        std::vector<int16_t> samples;
    } cases[] = {
        {"8-bit mono", {1, 8000, 8, {0x80, 0xff, 0x00, 0x40}}, 4, {0, 32512, -32768, -16384}},
        {"16-bit mono", {1, 22050, 16, Samples16({0, 32767, -32768, 5})}, 4, {0, 32767, -32768, 5}},
        {"16-bit stereo", {2, 44100, 16, Samples16({1, -1, 300, -300})}, 2, {1, -1, 300, -300}},
        {"8-bit stereo", {2, 11025, 8, {0x81, 0x7f}}, 1, {256, -256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip clip = AudioClip::Parse(Wav(c.shape), c.name);
        EXPECT_EQ(clip.Channels(), c.shape.channels);
        EXPECT_EQ(clip.SampleRate(), c.shape.rate);
        EXPECT_EQ(clip.FrameCount(), c.frames);
        EXPECT_FLOAT_EQ(clip.Length(), float(c.frames) / float(c.shape.rate));
        EXPECT_EQ(std::vector<int16_t>(clip.Samples().begin(), clip.Samples().end()), c.samples);
    }
}

// A reader that skipped only the 3 bytes of the first chunk would land on its padding and misread
// the next header.
TEST(AudioClip, SkipsOtherChunksWithTheirPadding) {
    const WavShape shape{1, 22050, 16, Samples16({7, 8, 9})};
    // An odd-sized chunk before the format, and one after the data.
    const auto bytes =
        Riff({{"LIST", {1, 2, 3}}, {"fmt ", FormatChunk(shape)}, {"data", shape.data}, {"cue ", {4}}});
    const AudioClip clip = AudioClip::Parse(bytes, "padded.wav");
    EXPECT_EQ(clip.FrameCount(), 3);
    EXPECT_EQ(clip.Samples()[2], 9);
}

// A data chunk of size 0 is valid, unlike a missing one, which is an error.
TEST(AudioClip, EmptyDataIsAnEmptyClip) {
    const AudioClip clip = AudioClip::Parse(Wav({1, 22050, 16, {}}), "empty.wav");
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_EQ(clip.Length(), 0.0f);
    EXPECT_TRUE(AudioClip().IsEmpty());
}

TEST(AudioClip, CorruptFilesAreErrorsNamingTheFile) {
    const WavShape good{1, 22050, 16, Samples16({1, 2, 3, 4})};
    const auto valid = Wav(good);
    // Overwrites bytes in a fresh copy of the valid file and leaves its length alone, so the size
    // fields change only when they are the target.
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        auto out = valid;
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<ptrdiff_t>(at));
        return out;
    };
    // Changes the format chunk before the file is put together, so the chunk and RIFF sizes stay
    // right and only the changed field can be refused.
    auto fmtWith = [&](auto change) {
        WavShape shape = good;
        std::vector<uint8_t> chunk = FormatChunk(shape);
        change(chunk);
        return Riff({{"fmt ", chunk}, {"data", good.data}});
    };
    auto truncated = valid;
    // The RIFF size still promises the full 52 bytes, but 49 are left.
    truncated.resize(truncated.size() - 3);
    auto oversizedData = valid;
    oversizedData.push_back(0);
    oversizedData.push_back(0);
    // The RIFF size grows with the two added bytes, so the outer check passes and the data chunk's
    // own size is what fails.
    oversizedData[4] += 2;
    oversizedData[valid.size() - 12] = 0x40;  // the data chunk's size, now past the RIFF end
    auto cutHeader = Riff({{"fmt ", FormatChunk(good)}});
    cutHeader.insert(cutHeader.end(), {'d', 'a', 't'});
    // Counts the three stray bytes in the RIFF size. They are then inside the RIFF data but too
    // few for an 8-byte chunk header.
    cutHeader[4] += 3;

    // Each reason is a piece of the message, so a file refused for a different fault fails its
    // case. In the last one, 6 bytes of 4-byte stereo frames make one and a half frames.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty file", {}, "not a RIFF WAVE file"},
        {"not RIFF", patched(0, {'R', 'I', 'F', 'X'}), "not a RIFF WAVE file"},
        {"not WAVE", patched(8, {'A', 'V', 'I', ' '}), "not a RIFF WAVE file"},
        {"RIFF size past the end", truncated, "runs past the end of the file"},
        {"RIFF size too small", patched(4, {2, 0, 0, 0}), "too small"},
        {"chunk past the RIFF end", oversizedData, "runs past the end of the RIFF data"},
        {"cut chunk header", cutHeader, "cut short"},
        {"short format", fmtWith([](auto& f) { f.resize(14); }), "shorter than 16"},
        {"float format", fmtWith([](auto& f) { f[0] = 3; }), "not PCM"},
        {"three channels", fmtWith([](auto& f) { f[2] = 3; }), "3 channels"},
        {"24-bit", fmtWith([](auto& f) { f[14] = 24; }), "24-bit"},
        {"rate 0", fmtWith([](auto& f) { f[4] = f[5] = f[6] = f[7] = 0; }), "sample rate 0"},
        {"wrong block size", fmtWith([](auto& f) { f[12] = 4; }), "block size 4"},
        {"wrong byte rate", fmtWith([](auto& f) { f[8] += 1; }), "byte rate"},
        {"data before format", Riff({{"data", good.data}, {"fmt ", FormatChunk(good)}}), "before the format"},
        {"no format", Riff({{"LIST", {1, 2}}}), "no format chunk"},
        {"no data", Riff({{"fmt ", FormatChunk(good)}}), "no data chunk"},
        {"two data chunks", Riff({{"fmt ", FormatChunk(good)}, {"data", good.data}, {"data", good.data}}),
         "second data chunk"},
        {"partial frame", Wav({2, 22050, 16, Samples16({1, 2, 3})}), "not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf(c.bytes);
        EXPECT_TRUE(error.starts_with("sounds/broken.wav: ")) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClip, LoadsFromDiskAndNamesAMissingFile) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / fmt::format("qel-clip-{}.wav", ::getpid());
    {
        const auto bytes = Wav({1, 16000, 16, Samples16({10, 20})});
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the clip is loaded.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    const AudioClip clip = AudioClip::Load(path.string());
    // Deleting the file here also sets up the second half, where the same path must fail to load.
    std::filesystem::remove(path);
    EXPECT_EQ(clip.Name(), path.string());
    EXPECT_EQ(clip.FrameCount(), 2);

    try {
        AudioClip::Load(path.string());
        ADD_FAILURE() << "a missing file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string_view(e.what()).starts_with(path.string() + ": ")) << e.what();
    }
}

TEST(AudioClip, MadeFromSamplesClampsAndRefusesBadShapes) {
    // Samples are scaled by 32767 after clamping to -1..1, so -1 gives -32767 and 0.5 gives
    // 16383.5, rounded to 16384. NaN and infinity both become 0: infinity isn't clamped to full
    // volume as 2 is.
    const float samples[] = {0.0f, 1.0f, -1.0f, 2.0f, -7.0f, std::nanf(""), 0.5f, INFINITY};
    const AudioClip clip = AudioClip::FromSamples(samples, 2, 8000, "made");
    EXPECT_EQ(clip.FrameCount(), 4);
    EXPECT_EQ(std::vector<int16_t>(clip.Samples().begin(), clip.Samples().end()),
              (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 0, 16384, 0}));
    EXPECT_THROW(AudioClip::FromSamples(samples, 3, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples(samples, 1, 0), std::invalid_argument);
    // Three samples can't fill whole stereo frames. Bad arguments throw invalid_argument, where
    // bad files throw runtime_error.
    EXPECT_THROW(AudioClip::FromSamples(std::span(samples, 3), 2, 8000), std::invalid_argument);
    EXPECT_TRUE(AudioClip::FromSamples({}, 1, 8000).IsEmpty());
}

TEST(AudioClip, TheSharedSoundsLoadAndStaySmall) {
    const std::filesystem::path folder = std::filesystem::path(QEL_SOURCE_DIR) / "content/common/sounds";
    const char* expected[] = {"click",  "pop", "coin", "attach",      "steal",     "hit",
                              "whoosh", "win", "lose", "level_start", "music_loop"};
    uintmax_t bytes = 0;
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        const auto path = folder / (std::string(name) + ".wav");
        const AudioClip clip = AudioClip::Load(path.string());
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_EQ(clip.SampleRate(), 22050);
        EXPECT_GT(clip.Length(), 0.02f);
        // The music loop may last 16 seconds, each other sound 1.5.
        EXPECT_LE(clip.Length(), std::string_view(name) == "music_loop" ? 16.0f : 1.5f);
        bytes += std::filesystem::file_size(path);
    }
    // At 16 bits, one second takes 44100 bytes, so all the sounds at their longest come to about
    // 1.37 million. The limit leaves little room beyond that.
    EXPECT_LT(bytes, 1'500'000u);
}

}  // namespace
}  // namespace engine
