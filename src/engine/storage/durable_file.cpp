/*
 * Reads whole files and replaces them through a synced temporary file and a rename.
 * ReplaceFileDurably runs the steps in a fixed order: write, read back, link the backup, rename,
 * sync the folder. Each step up to the rename runs only if no error has been recorded, and errors
 * travel as text, with an empty string for success.
 */
#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "engine/device/regular_file.h"

namespace engine {
namespace {

// Takes the error number by value, so callers pass errno before another call can change it.
std::string Describe(std::string_view action, const std::filesystem::path& path, int error) {
    return fmt::format("{} '{}': {}", action, path.string(), std::generic_category().message(error));
}

// Appends to the full name, so "a.dat" becomes "a.dat.tmp" in the same folder; a rename is only
// atomic within one filesystem.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.native() + std::string(suffix));
}

// write may take fewer bytes than offered: if 4 of 10 go out, the loop offers the other 6. An
// interrupted call is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes and syncs the whole file; on failure says what failed.
std::string WriteSynced(const std::filesystem::path& path, std::string_view bytes) {
    // Non-blocking, so that a FIFO left in the file's place fails at once instead of waiting for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return Describe("creating", path, errno);
    std::string error;
    if (!WriteAll(fd, bytes)) {
        error = Describe("writing", path, errno);
    } else if (::fsync(fd) != 0) {
        error = Describe("syncing", path, errno);
    }
    // The descriptor is closed on failure too, but the first error is the one reported.
    if (::close(fd) != 0 && error.empty()) error = Describe("closing", path, errno);
    return error;
}

// A rename is durable only once its folder is synced. A failure here is reported although the new
// bytes are already in place.
void SyncFolder(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) error = Describe("syncing the folder", folder, errno);
    if (fd >= 0) ::close(fd);
}

}  // namespace

FileContents ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    FileContents contents;
    try {
        contents.bytes = ReadRegularFile(path.string(), maxBytes);
    } catch (const UnreadableFile& refused) {
        // The overload with an error code does not throw. It follows symlinks, so a dangling link
        // counts as missing.
        std::error_code error;
        contents.missing =
            std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
        contents.error = refused.reason;
    }
    return contents;
}

std::string ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes,
                               const std::filesystem::path* backup) {
    const std::filesystem::path temporary = WithSuffix(path, ".tmp");
    std::string error = WriteSynced(temporary, bytes);
    if (error.empty()) {
        // The default limit applies to this read, so content above kMaxReadBytes fails here and
        // the old file stays.
        const FileContents check = ReadWholeFile(temporary);
        if (!check.bytes) {
            error = fmt::format("reading back '{}': {}", temporary.string(), check.error);
        } else if (*check.bytes != bytes) {
            error = fmt::format("'{}' read back different from what was written", temporary.string());
        }
    }
    if (error.empty() && backup) {
        // Linking keeps `path` in place throughout, so a crash here still leaves the old file.
        const std::filesystem::path linking = WithSuffix(*backup, ".tmp");
        ::unlink(linking.c_str());
        // link refuses an existing name, so the link is made under a temporary one and renamed
        // over the old backup in one step. When there is no file at `path` yet, link fails and the
        // backup stays as it was. Neither failure sets `error`.
        if (::link(path.c_str(), linking.c_str()) == 0 && ::rename(linking.c_str(), backup->c_str()) != 0) {
            ::unlink(linking.c_str());
        }
    }
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("replacing", path, errno);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(path, error);
    return error;
}

}  // namespace engine
