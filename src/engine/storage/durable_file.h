// Whole-file reads and crash-safe replacement, for files that must never be seen half written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileContents {
    std::optional<std::string> bytes;  // empty when the file could not be read
    bool missing = false;              // true when it does not exist
    std::string error;                 // why it was not read, as "cannot be read (...)" or "is ..."
};

// Far above any save the game writes.
inline constexpr size_t kMaxReadBytes = size_t{64} << 20;

// Reads a regular file whole, following symlinks, as ReadRegularFile does: a FIFO, a device or a folder
// is refused unread (so a FIFO with no writer cannot block), and so is a file of more than `maxBytes`.
FileContents ReadWholeFile(const std::filesystem::path& path, size_t maxBytes = kMaxReadBytes);

// Replaces the file at `path` so that it always holds either the old or the new bytes: writes
// "<path>.tmp", syncs it, reads it back and compares, renames it over `path`, then syncs the folder.
// With a `backup`, the old file is kept there (by a hard link) just before the rename; a backup that
// cannot be made leaves the previous one. Returns an empty string on success, else what failed; on
// failure before the rename the old file is untouched.
std::string ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes,
                               const std::filesystem::path* backup);

}  // namespace engine
