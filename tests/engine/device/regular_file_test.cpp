// Writing a whole file: a regular file is replaced whole; a pipe, a device or a folder is refused unwritten
// and without waiting for a reader.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/device/regular_file.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(RegularFile, WritesOnlyRegularFiles) {
    const fs::path folder = fs::path(testing::TempDir()) / "qel-regular-file";
    // Clears what an interrupted run may have left, since mkfifo fails on a path that exists.
    fs::remove_all(folder);
    fs::create_directories(folder / "folder");
    // Nobody ever reads this pipe, so a plain blocking open for writing would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // write below. Being longer than "new", it would leave a visible tail if the file were
    // overwritten without being cut.
    std::ofstream(folder / "old") << "a longer text than the new one";

    std::string reason;
    ASSERT_TRUE(WriteRegularFile((folder / "old").string(), "new", reason)) << reason;
    EXPECT_EQ(ReadRegularFile((folder / "old").string(), 100), "new");
    ASSERT_TRUE(WriteRegularFile((folder / "made").string(), "made", reason)) << reason;
    EXPECT_EQ(ReadRegularFile((folder / "made").string(), 100), "made");

    // The last row has no parent folder: the write reports that and does not create one.
    const struct {
        std::string file;
        const char* reason;
    } refused[] = {
        {(folder / "pipe").string(), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {(folder / "folder").string(), "is a folder"},
        {(folder / "no/such/folder/file").string(), "No such file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        // Emptied so that the reason from the previous row cannot satisfy this one.
        reason.clear();
        EXPECT_FALSE(WriteRegularFile(c.file, "bytes", reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    fs::remove_all(folder);
}
