#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// Every file a test makes under the temporary folder lands in one folder of this run, removed at the end,
// so that the system's temporary folder is left as it was found.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string folder = (std::filesystem::temp_directory_path() / "qel-tests-XXXXXX").string();
    const bool made = ::mkdtemp(folder.data()) != nullptr;
    if (made) {
        ::setenv("TMPDIR", folder.c_str(), 1);
        ::setenv("TEST_TMPDIR", folder.c_str(), 1);
    }
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (made) std::filesystem::remove_all(folder, ignored);
    return result;
}
