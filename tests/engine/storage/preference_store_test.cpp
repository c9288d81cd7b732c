/*
 * Drives the preference store through real files in a throwaway folder: values are set, a frame's
 * end or Close saves them, and another Open shows what reached the disk. A save may still be
 * running when EndFrame returns, so tests call WaitIdle before they look at files or counts.
 * Around the file stand its siblings: `.tmp` while a save is written, `.bak` with the previous
 * save, and `.damaged` for contents that could not be loaded. The fixture gathers the log, and a
 * test that provokes an error has to Take it or fail in TearDown.
 */
#include "engine/storage/preference_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/storage/durable_file.h"
#include "support/log_watch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, the same as an empty one, so tests that care about the
// difference also ask fs::exists.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

// Runs `act`, which must not block on any of `fifos`. Should it, a peer opens them a few seconds later for a
// moment, so that the test fails instead of hanging. Returns whether it finished in time.
bool FinishesUnblocked(const std::function<void()>& act, const std::vector<fs::path>& fifos) {
    using namespace std::chrono_literals;
    std::promise<void> finished;
    // The future is taken before the thread starts and moved into it. If `act` ends within five
    // seconds the wait returns at once and no FIFO is touched.
    std::thread watchdog([&, done = finished.get_future()] {
        if (done.wait_for(5s) == std::future_status::ready) return;
        std::vector<int> peers;
        // On Linux, opening a FIFO for reading and writing does not wait for a peer and counts as
        // both ends, so it wakes a blocked reader as well as a blocked writer. A path that does
        // not exist gives -1, which the closing loop skips.
        for (const fs::path& fifo : fifos) peers.push_back(::open(fifo.c_str(), O_RDWR | O_NONBLOCK));
        // Held open a moment, so that a writer it woke writes before its reader goes away.
        std::this_thread::sleep_for(1s);
        for (const int fd : peers)
            if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    act();
    finished.set_value();
    // The thread refers to this function's arguments, so it has to end before the function does.
    watchdog.join();
    // On the slow path the watchdog has waited at least five seconds before waking anyone, so the
    // result is false even though `act` came back.
    return std::chrono::steady_clock::now() - start < 5s;
}

// Each test gets its own folder, and fails on any warning or error in the log that it did not take.
class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "preferences-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // Only the path is set; no file exists until a test saves or writes one.
        _file = _folder / "zorbel.prefs";
    }

    // Restores the folder's mode first, since a test may have left it read-only and its entries
    // could then not be removed. Warnings count as failures here just as errors do.
    void TearDown() override {
        ::chmod(_folder.c_str(), 0755);
        fs::remove_all(_folder);
        for (const LogLine& line : _log.lines) {
            if (line.level != LogLevel::Info) ADD_FAILURE() << "unexpected log line: " << line.text;
        }
    }

    // The lines of `level` logged since the last call.
    std::vector<std::string> Take(LogLevel level = LogLevel::Error) {
        // Lines of other levels stay in the log, so taking the errors does not hide a warning from
        // TearDown.
        std::vector<std::string> taken;
        std::erase_if(_log.lines, [&](const LogLine& line) {
            if (line.level == level) taken.push_back(line.text);
            return line.level == level;
        });
        return taken;
    }

    // Leaves the file holding coins=`now` and its backup holding coins=`before`.
    void SaveTwice(int before, int now) {
        // The second save turns the first one's file into the backup: SaveTwice(1, 2) leaves
        // coins=2 in the file and coins=1 in `.bak`. Callers empty the folder first, so that
        // nothing older is loaded.
        for (const int coins : {before, now}) {
            PreferenceStore store;
            store.Open(_file);
            store.SetInt("coins", coins);
            store.Close();
        }
    }

    // Appends to the full name, giving `zorbel.prefs.bak`, where replacing the extension would
    // lose `.prefs`.
    fs::path Sibling(std::string_view suffix) const { return fs::path(_file.string() + std::string(suffix)); }

    fs::path _folder;
    fs::path _file;
    // Listens from the fixture's construction until after TearDown has looked through the lines.
    testing_support::LogWatch _log;
};

TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesOfEveryTypeReadBack) {
    using namespace std::string_literals;
    // Many keys and values imitate the file's own syntax: equals signs, line breaks, backslashes,
    // type names and the word that starts the checksum line. The `s` suffix matters for the entry
    // with NULs, because a plain literal would end at the first one.
    const struct {
        std::string key;
        PreferenceValue value;
    } cases[] = {
        {"coins", 250},
        {"lowest", std::numeric_limits<int>::min()},
        {"highest", std::numeric_limits<int>::max()},
        {"volume", 0.8f},
        {"name", "Ada"s},
        {"empty value", ""s},
        {"", "empty key"s},
        {"a=b", "c=d"s},
        {"==", "="s},
        {"line\nbreak", "two\nlines\r\n"s},
        {"tab\there", "\ttabbed\t"s},
        {"nul\0key"s, "nul\0value\0"s},
        {"ünïcødé 日本 🎮", "ñandú 🐧"s},
        {"back\\slash", "\\n is not a newline\\"s},
        {" spaced ", " int x=1 "s},
        {"checksum 00000000", "\x01\x1f\x7f"s},
        {"string fake=1", "\\x41"s},
    };
    PreferenceMap expected;
    {
        PreferenceStore store;
        store.Open(_file);
        for (const auto& c : cases) {
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    // The branches are chosen at compile time by the type held, so a float cannot
                    // slip into SetInt through a conversion.
                    if constexpr (std::is_same_v<T, int>) store.SetInt(c.key, value);
                    if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, value);
                    if constexpr (std::is_same_v<T, std::string>) store.SetString(c.key, value);
                },
                c.value);
            expected[c.key] = c.value;
        }
        store.Close();
    }
    const std::string text = ReadBytes(_file);
    EXPECT_TRUE(text.starts_with("qel-preferences 1\n")) << text;
    EXPECT_NE(text.find("\nint coins=250\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nfloat volume=0.8\n"), std::string::npos) << text;
    // One line for each entry plus the header and the checksum: 17 entries make 19 line ends. A
    // line break inside a key or value must therefore be escaped, or the count would be higher.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ssize(cases) + 2) << text;

    PreferenceStore store;
    store.Open(_file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(store.HasKey(c.key));
        // The fallbacks -1 and "?" are not among the stored values, so a failed read cannot pass
        // for a good one.
        if (const int* number = std::get_if<int>(&c.value)) {
            EXPECT_EQ(store.GetInt(c.key, -1), *number);
        }
        if (const float* real = std::get_if<float>(&c.value)) {
            EXPECT_EQ(store.GetFloat(c.key, -1), *real);
        }
        if (const auto* text = std::get_if<std::string>(&c.value)) {
            EXPECT_EQ(store.GetString(c.key, "?"), *text);
        }
    }
    // Loading and reading alone must not cause a save.
    EXPECT_EQ(store.WriteCount(), 0);
}

TEST_F(PreferenceStoreTest, FloatsReadBackBitForBit) {
    // Kept and compared as bits, because a NaN is unequal to itself and -0 equals +0, so comparing
    // floats would reject the first and miss a lost sign on the second.
    const uint32_t cases[] = {
        std::bit_cast<uint32_t>(0.1f),
        std::bit_cast<uint32_t>(1.0f / 3.0f),
        std::bit_cast<uint32_t>(16777215.0f),
        std::bit_cast<uint32_t>(-0.0f),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::min()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity()),
        std::bit_cast<uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7FC00000u,  // the usual quiet NaN
        0xFFC00001u,  // a negative NaN with a payload
        0x7F800001u,  // a signalling NaN
        0x3F800001u,  // one step above 1
    };
    {
        PreferenceStore store;
        store.Open(_file);
        // The bits in hex serve as the key, so 0.1f is stored under "3dcccccd" and each case has a
        // key of its own.
        for (const uint32_t bits : cases)
            store.SetFloat(fmt::format("{:08x}", bits), std::bit_cast<float>(bits));
        store.Close();
    }
    PreferenceStore store;
    store.Open(_file);
    for (const uint32_t bits : cases) {
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(fmt::format("{:08x}", bits), 7.0f)), bits)
            << fmt::format("{:08x}", bits);
    }
    // Setting -0 over +0 is a change, and is saved.
    store.SetFloat("zero", 0.0f);
    // Ends a frame with +0 in place, so that -0 is the only change left for Close. To == the two
    // are equal, and a store comparing that way would save nothing.
    store.EndFrame();
    store.SetFloat("zero", -0.0f);
    store.Close();
    store.Open(_file);
    EXPECT_TRUE(std::signbit(store.GetFloat("zero", 1.0f)));
}

TEST_F(PreferenceStoreTest, WrongTypesMissingKeysAndDeletionsGiveTheFallback) {
    PreferenceStore store;
    store.Open(_file);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 5), 5);
    store.SetInt("coins", 3);
    store.SetString("title", "");
    store.SetFloat("volume", 0.5f);
    store.SetString("keep", "yes");
    // Types are not converted: the int 3 read as a float gives the fallback 2.5, not 3.0.
    EXPECT_EQ(store.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetInt("title", -1), -1);
    EXPECT_TRUE(store.HasKey("title"));
    // An empty string is a stored value, so the fallback is not used.
    EXPECT_EQ(store.GetString("title", "untitled"), "");
    store.SetString("coins", "many");  // a key takes the type of its latest value
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetString("coins"), "many");
    store.DeleteKey("volume");
    // Deleting an absent key must also stay silent, since a logged warning or error would fail the
    // test in TearDown.
    store.DeleteKey("never there");
    store.Close();

    store.Open(_file);
    EXPECT_EQ(store.GetString("coins"), "many");
    EXPECT_EQ(store.GetString("title", "untitled"), "");
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetFloat("volume", 9.0f), 9.0f);
    // Deleting has to count as a change, or Close would save nothing and the next Open would bring
    // the keys back.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("keep"));
    store.Close();

    store.Open(_file);
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_FALSE(store.HasKey("title"));
}

TEST_F(PreferenceStoreTest, AFramesChangesAreSavedAsOneWriteAtItsEnd) {
    // `writes` is the count after the first EndFrame, before Close adds anything. Auto-save needs
    // a change to write; a flush asks for a write even in manual mode with nothing changed.
    const struct {
        const char* name;
        bool autoSave;
        int changes;
        bool flush;
        int writes;
    } cases[] = {
        {"auto-save, many changes and a flush", true, 10, true, 1},
        {"auto-save, many changes", true, 10, false, 1},
        {"auto-save, nothing changed", true, 0, false, 0},
        {"manual, many changes", false, 10, false, 0},
        {"manual, many changes and a flush", false, 10, true, 1},
        {"manual, a flush alone", false, 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the previous case's items would be loaded, and the file would exist before
        // this case saved anything.
        fs::remove(_file);
        PreferenceStore store;
        store.Open(_file);
        store.SetAutoSave(c.autoSave);
        for (int i = 0; i < c.changes; ++i) store.SetInt(fmt::format("item{}", i), i);
        if (c.flush) store.Flush();
        // Waits first, so that a save started too early is counted here instead of slipping past
        // the check.
        store.WaitIdle();
        EXPECT_EQ(store.WriteCount(), 0) << "saved before the frame ended";
        store.EndFrame();
        store.WaitIdle();
        EXPECT_EQ(store.WriteCount(), c.writes);
        EXPECT_EQ(store.FlushCount(), c.flush ? 1 : 0);
        EXPECT_EQ(fs::exists(_file), c.writes > 0);
        if (c.writes > 0) {
            PreferenceStore reader;
            reader.Open(_file);
            // Ten changes set item0 to item9, so item9 is 9; after a flush alone the file holds no
            // items and the fallback comes back.
            EXPECT_EQ(reader.GetInt("item9", -1), c.changes > 0 ? 9 : -1);
        }
        store.EndFrame();  // a frame without changes saves nothing
        store.WaitIdle();
        EXPECT_EQ(store.WriteCount(), c.writes);
        store.Close();  // saves what manual mode left unsaved
        // The total over the store's life. Only "manual, many changes" goes from 0 to 1 here; the
        // other cases have nothing left to save.
        EXPECT_EQ(store.WriteCount(), c.changes > 0 || c.flush ? 1 : 0);
    }
}

TEST_F(PreferenceStoreTest, FramesFasterThanTheDiskEndWithTheLatestContents) {
    PreferenceStore store;
    store.Open(_file);
    for (int frame = 1; frame <= 300; ++frame) {
        store.SetInt("frame", frame);
        store.EndFrame();
    }
    store.WaitIdle();
    EXPECT_GE(store.WriteCount(), 1);
    // Frames that end while a save is running may share the next one, so the count depends on the
    // disk's speed. Only the last contents are certain.
    EXPECT_LE(store.WriteCount(), 300);
    PreferenceStore reader;
    reader.Open(_file);
    EXPECT_EQ(reader.GetInt("frame"), 300);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
    // A null `damage` removes the file and a null `damageBackup` leaves the backup whole. The
    // backup holds coins=1, so 1 means it was used. The garbled byte turns coins=2 into coins=7,
    // which still reads as a proper line, so only the checksum can tell. The later version changes
    // the header's 1 to 9.
    const struct {
        const char* name;
        std::function<std::string(std::string)> damage;  // of the file; empty when the file is removed
        std::function<std::string(std::string)> damageBackup;
        int coins;  // what the store starts with, -1 for nothing
        int errors;
    } cases[] = {
        {"truncated halfway", [](std::string s) { return s.substr(0, s.size() / 2); }, nullptr, 1, 1},
        {"truncated before the checksum", [](std::string s) { return s.substr(0, s.rfind("checksum")); },
         nullptr, 1, 1},
        {"empty", [](std::string) { return std::string(); }, nullptr, 1, 1},
        {"a garbled byte", [](std::string s) { return s.replace(s.find("=") + 1, 1, "7"); }, nullptr, 1, 1},
        {"a wrong checksum",
         [](std::string s) {
             // The text ends in a line break, so the last checksum digit is at size - 2. A 0
             // becomes 1 and anything else becomes 0, so the digit is sure to change.
             s[s.size() - 2] = s[s.size() - 2] == '0' ? '1' : '0';
             return s;
         },
         nullptr, 1, 1},
        {"a later version", [](std::string s) { return s.replace(s.find(' ') + 1, 1, "9"); }, nullptr, 1, 1},
        {"bytes after the checksum", [](std::string s) { return s + "int extra=1\n"; }, nullptr, 1, 1},
        {"missing, the backup whole", nullptr, nullptr, 1, 0},
        {"garbled, the backup too", [](std::string s) { return s.replace(s.find("=") + 1, 1, "7"); },
         [](std::string s) { return s.substr(0, s.size() - 3); }, -1, 1},
        {"missing, the backup garbled", nullptr, [](std::string s) { return s.substr(1); }, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files set aside by the previous case as well; a leftover `.damaged` would
        // push this case's file to a numbered name.
        for (const fs::path& old : fs::directory_iterator(_folder)) fs::remove(old);
        SaveTwice(1, 2);
        ASSERT_EQ(ReadBytes(Sibling(".bak")).find("coins=1"), ReadBytes(_file).find("coins=2"));
        const std::string damaged = c.damage ? c.damage(ReadBytes(_file)) : std::string();
        const std::string damagedBackup = c.damageBackup ? c.damageBackup(ReadBytes(Sibling(".bak"))) : "";
        if (c.damage) {
            WriteBytes(_file, damaged);
        } else {
            fs::remove(_file);
        }
        if (c.damageBackup) WriteBytes(Sibling(".bak"), damagedBackup);

        PreferenceStore store;
        store.Open(_file);
        EXPECT_EQ(store.GetInt("coins", -1), c.coins);
        // A damaged file and a damaged backup together still give one error, not two.
        EXPECT_EQ(Take().size(), c.errors);
        EXPECT_EQ(store.LastError().empty(), c.errors == 0);
        // A missing file may bring warnings, which are dropped here. In the other cases a warning
        // stays in the log and fails the test.
        if (!c.damage) Take(LogLevel::Warning);
        // Either it was removed above or Open moved it aside; loading from the backup does not
        // write the file anew.
        EXPECT_FALSE(fs::exists(_file));
        if (c.damage) {
            EXPECT_EQ(ReadBytes(Sibling(".damaged")), damaged);
        }
        if (c.damageBackup) {
            EXPECT_EQ(ReadBytes(Sibling(".bak.damaged")), damagedBackup);
        }

        // The next save starts a good file and leaves the backup it came from alone.
        const std::string backupBefore = ReadBytes(Sibling(".bak"));
        store.SetInt("coins", 3);
        store.Close();
        // With no file in place there is nothing to turn into a backup. Where the backup was set
        // aside too, both reads are empty, which shows that none was made.
        EXPECT_EQ(ReadBytes(Sibling(".bak")), backupBefore);
        store.Open(_file);
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    for (const char* garbage : {"first", "second", "third"}) {
        WriteBytes(_file, garbage);
        PreferenceStore store;
        store.Open(_file);
        EXPECT_EQ(Take().size(), 1u);
    }
    // The first file keeps the plain name and later ones take numbers from 2 on, so the earliest
    // damage stays available.
    EXPECT_EQ(ReadBytes(Sibling(".damaged")), "first");
    EXPECT_EQ(ReadBytes(Sibling(".damaged.2")), "second");
    EXPECT_EQ(ReadBytes(Sibling(".damaged.3")), "third");
}

TEST_F(PreferenceStoreTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndTriesAgain) {
    // `block` makes the next save fail and returns false where that cannot be arranged, such as a
    // read-only folder for root; the case is then skipped. `unblock` clears the way again.
    const struct {
        const char* name;
        std::function<bool(const fs::path& folder, const fs::path& temporary)> block;  // false: not here
        std::function<void(const fs::path& folder, const fs::path& temporary)> unblock;
    } cases[] = {
        {"a read-only folder",
         [](const fs::path& folder, const fs::path&) {
             // Root writes through any mode bits.
             return ::geteuid() != 0 && ::chmod(folder.c_str(), 0555) == 0;
         },
         [](const fs::path& folder, const fs::path&) { ::chmod(folder.c_str(), 0755); }},
        {"the temporary's place taken by a folder",
         [](const fs::path&, const fs::path& temporary) { return fs::create_directory(temporary); },
         [](const fs::path&, const fs::path& temporary) { fs::remove(temporary); }},
        {"a full disk",
         [](const fs::path&, const fs::path& temporary) {
             // Writes to /dev/full fail for lack of space. With the temporary's name linked to it,
             // a save opened through that name meets a full disk without filling one.
             std::error_code error;
             fs::create_symlink("/dev/full", temporary, error);
             return fs::exists("/dev/full") && !error;
         },
         [](const fs::path&, const fs::path& temporary) { fs::remove(temporary); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& old : fs::directory_iterator(_folder)) fs::remove_all(old);
        SaveTwice(1, 2);
        const std::string old = ReadBytes(_file);
        const std::string oldBackup = ReadBytes(Sibling(".bak"));
        PreferenceStore store;
        store.Open(_file);
        // Blocks only after Open, so loading goes undisturbed and the one error expected below
        // belongs to the save.
        if (!c.block(_folder, Sibling(".tmp"))) continue;

        store.SetInt("coins", 3);
        store.Flush();
        store.EndFrame();
        store.WaitIdle();
        const std::vector<std::string> errors = Take();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(_file.string()), std::string::npos) << errors[0];
        EXPECT_EQ(store.LastError(), errors[0]);
        // Counts saves that succeeded, not attempts.
        EXPECT_EQ(store.WriteCount(), 0);
        EXPECT_EQ(ReadBytes(_file), old);
        EXPECT_EQ(ReadBytes(Sibling(".bak")), oldBackup);
        EXPECT_EQ(store.GetInt("coins"), 3);

        store.EndFrame();  // nothing changed: no new attempt, no new error
        store.WaitIdle();
        EXPECT_TRUE(Take().empty());

        c.unblock(_folder, Sibling(".tmp"));
        store.Close();
        // The failed change is still waiting to be saved, so Close tries again without a new
        // SetInt.
        EXPECT_EQ(store.WriteCount(), 1);
        store.Open(_file);
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
}

TEST_F(PreferenceStoreTest, AFolderInTheFilesPlaceIsReportedAndLeftAlone) {
    fs::create_directory(_file);
    PreferenceStore store;
    store.Open(_file);
    EXPECT_EQ(Take().size(), 1u);
    store.SetInt("coins", 1);
    store.EndFrame();
    store.WaitIdle();
    EXPECT_EQ(Take().size(), 1u);
    store.SetInt("coins", 2);
    // No WaitIdle follows, so Close itself has to see the frame's save through before its own try.
    store.EndFrame();
    store.Close();  // the frame's save fails, and so does the one more try on closing
    EXPECT_EQ(Take().size(), 2u);
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_TRUE(fs::is_directory(_file));
    // Failed saves must not leave their temporary beside the folder.
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));
    EXPECT_EQ(store.GetInt("coins"), 2);
}

// Each case puts something at the path that a simple read would hang on, never finish or load in
// bulk. Open has to give one error and start empty, and a later save has to leave a file that
// loads.
TEST_F(PreferenceStoreTest, WhatIsNoRegularFileIsRefusedUnreadAndSavedOver) {
    const struct {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& backup)> make;
        const char* why;
    } cases[] = {
        {"a FIFO", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0644); },
         "not a regular file"},
        {"a FIFO as the backup of a damaged file",
         [](const fs::path& file, const fs::path& backup) {
             // The header alone lacks a checksum, so the file counts as damaged and Open goes on
             // to the backup, which is the FIFO.
             WriteBytes(file, "qel-preferences 1\n");
             ::mkfifo(backup.c_str(), 0644);
         },
         "not a regular file"},
        {"a link to an endless device",
         [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); },
         "not a regular file"},
        {"a file larger than any save",
         [](const fs::path& file, const fs::path&) {
             WriteBytes(file, "qel-preferences 1\n");
             fs::resize_file(file, kMaxReadBytes + 1);  // sparse: nothing is written
         },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& old : fs::directory_iterator(_folder)) fs::remove(old);
        c.make(_file, Sibling(".bak"));
        PreferenceStore store;
        // Opening a FIFO for reading normally waits for a writer, and none exists here, so a store
        // that did so would hang the test without the watchdog.
        EXPECT_TRUE(FinishesUnblocked([&] { store.Open(_file); }, {_file, Sibling(".bak")}));
        const std::vector<std::string> errors = Take();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        EXPECT_EQ(store.GetInt("coins", -1), -1);

        store.SetInt("coins", 3);
        store.Close();
        PreferenceStore reread;
        reread.Open(_file);
        EXPECT_EQ(reread.GetInt("coins"), 3);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(PreferenceStoreTest, AFifoLeftWhereTheNextSaveIsWrittenFailsItAtOnceAndIsCleared) {
    ::mkfifo(Sibling(".tmp").c_str(), 0644);
    PreferenceStore store;
    store.Open(_file);
    store.SetInt("coins", 3);
    store.Flush();
    // Opening a FIFO for writing normally waits for a reader. The guard covers WaitIdle as well,
    // where a save stuck in the background would show.
    EXPECT_TRUE(FinishesUnblocked(
        [&] {
            store.EndFrame();
            store.WaitIdle();
        },
        {Sibling(".tmp")}));
    EXPECT_EQ(Take().size(), 1u);
    // The failed save removes the FIFO, which is what lets the next one succeed.
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));
    store.SetInt("coins", 4);
    store.Close();
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_TRUE(Take().empty());
    store.Open(_file);
    EXPECT_EQ(store.GetInt("coins"), 4);
}

// A process killed at any moment leaves a file that loads whole, from one frame, never older than the last.
TEST_F(PreferenceStoreTest, AKilledGameLeavesOneWholeFrame) {
    // All the keys of a frame hold its number, so a file mixing two frames shows up as a key that
    // differs from "frame".
    constexpr int kKeys = 64;
    // A fixed seed repeats the same delays on each run, though the moment the kill lands still
    // varies with scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int last = 0;
    for (int round = 0; round < 50; ++round) {
        // The parent has no store open here: the one below is gone at the end of each round.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetSink(nullptr);
            PreferenceStore store;
            store.Open(_file);
            // Goes on from the frame it finds, so numbers rise across rounds: after a file with
            // frame 12 the child starts at 13. The loop has no exit, so the child ends only by
            // being killed and does not run the checks below.
            for (int frame = store.GetInt("frame") + 1;; ++frame) {
                store.SetInt("frame", frame);
                for (int key = 0; key < kKeys; ++key)
                    store.SetString(fmt::format("key{}", key), fmt::format("{}", frame));
                store.Flush();
                store.EndFrame();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        // Up to 30 ms, against a pause of 0.2 ms between frames, so kills land before the first
        // save as well as in the midst of later ones.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Opened only after waitpid, when the child can no longer write to the file.
        PreferenceStore store;
        store.Open(_file);
        const int frame = store.GetInt("frame");
        // Equal is allowed, because a child killed early may have saved nothing new.
        ASSERT_GE(frame, last) << "round " << round;
        // Frame 0 means that nothing has been saved yet, so there are no keys to compare.
        for (int key = 0; key < kKeys && frame > 0; ++key) {
            ASSERT_EQ(store.GetString(fmt::format("key{}", key)), fmt::format("{}", frame))
                << "round " << round << ", key " << key;
        }
        last = frame;
    }
    // Without one successful save the rounds above would have passed on empty files.
    EXPECT_GT(last, 0);
    // A file set aside in any round would still be here, since nothing clears the folder between
    // rounds.
    for (const fs::path& entry : fs::directory_iterator(_folder)) {
        EXPECT_EQ(entry.string().find(".damaged"), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace engine
