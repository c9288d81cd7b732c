// Reading a whole file that someone else wrote, only a regular file and only up to a size; and writing one
// whole, only into a regular file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Why a file was refused; what() is "FILE: REASON".
class UnreadableFile : public std::runtime_error {
public:
    UnreadableFile(const std::string& file, std::string reason)
        : std::runtime_error(file + ": " + reason), reason(std::move(reason)) {}
    std::string reason;
};

// The bytes of `file`. Throws UnreadableFile when it is missing or unreadable, when it is not a regular
// file (a folder, or a pipe or device that could block or never end), or when it holds more than `limit`
// bytes. Opening never waits for a writer.
std::string ReadRegularFile(const std::string& file, size_t limit);

// Replaces what `file` holds with `bytes`, making it when missing. False, with the reason, when it cannot,
// or when it is not a regular file: a pipe, a device or a folder is left unwritten, and opening never waits
// for a reader.
bool WriteRegularFile(const std::string& file, std::string_view bytes, std::string& reason);

}  // namespace engine
