// Saves the system refuses part way: a file size limit (as a full disk does) and a folder the game may
// not write to, even when the tests run as root. Each runs in a child that takes the limit on itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/storage/preference_store.h"
#include "support/log_watch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the child found, as its exit code.
enum ChildResult { kSaveRefused = 0, kNoLimit = 10, kOpenFailed, kSaveNotRefused, kWrongReport, kValuesLost };

// Opens the store, saves a value bigger than the limit allows, and checks the refusal was reported once
// while the values stay in memory.
[[noreturn]] void SaveUnderLimit(const fs::path& file, const std::function<bool()>& limit) {
    testing_support::LogWatch log;
    const std::vector<std::string>& errors = log.errors;
    PreferenceStore store;
    store.Open(file);
    if (store.GetInt("coins") != 1 || !errors.empty()) ::_exit(kOpenFailed);
    if (!limit()) ::_exit(kNoLimit);
    store.SetInt("coins", 2);
    store.SetString("story", std::string(64 * 1024, 'x'));
    store.Flush();
    store.EndFrame();
    store.WaitIdle();
    if (store.WriteCount() != 0) ::_exit(kSaveNotRefused);
    if (errors.size() != 1 || store.LastError() != errors[0] ||
        errors[0].find(file.string()) == std::string::npos)
        ::_exit(kWrongReport);
    if (store.GetInt("coins") != 2 || store.GetString("story").size() != 64 * 1024) ::_exit(kValuesLost);
    ::_exit(kSaveRefused);
}

TEST(PreferenceStoreLimits, ARefusedSaveIsReportedAndLeavesTheOldFileWhole) {
    const struct {
        const char* name;
        std::function<bool(const fs::path& folder)> limit;  // run in the child; false: cannot be set here
    } cases[] = {
        {"a file size limit, as a full disk gives part way through a write",
         [](const fs::path&) {
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit size{4096, 4096};
             return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
         }},
        {"a read-only folder",
         [](const fs::path& folder) {
             // Root writes through mode bits, so the child gives up root first.
             if (::chmod(folder.c_str(), 0555) != 0) return false;
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
             return ::access(folder.c_str(), W_OK) != 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string pattern = (fs::temp_directory_path() / "preferences-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        const fs::path folder = pattern;
        const fs::path file = folder / "game.prefs";
        {
            PreferenceStore store;
            store.Open(file);
            store.SetInt("coins", 1);
            store.Close();
        }
        const std::string old = ReadBytes(file);
        ::chmod(folder.c_str(), 0755);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUnderLimit(file, [&] { return c.limit(folder); });
        int status = 0;
        ::waitpid(child, &status, 0);
        ::chmod(folder.c_str(), 0755);
        ASSERT_TRUE(WIFEXITED(status)) << "the child crashed, status " << status;
        if (WEXITSTATUS(status) == kNoLimit) {  // not on this system
            fs::remove_all(folder);
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), kSaveRefused);
        EXPECT_EQ(ReadBytes(file), old);
        EXPECT_FALSE(fs::exists(folder / "game.prefs.tmp")) << "a part-written file was left behind";
        PreferenceStore store;
        store.Open(file);
        EXPECT_EQ(store.GetInt("coins"), 1);
        EXPECT_EQ(store.LastError(), "");
        store.Close();
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace engine
