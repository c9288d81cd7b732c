/*
 * Reads and writes whole files through POSIX descriptors. Both functions open first and then ask
 * the open descriptor what it is, so the answer holds for the very file they go on to use, even if
 * the path is changed meanwhile. Reading reports failure by throwing, writing by returning false
 * with a reason.
 */
#include "engine/device/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::string ReadRegularFile(const std::string& file, size_t limit) {
    // Without O_NONBLOCK, opening a pipe waits for its writer, and no signal ends that wait.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since building the message may change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) throw UnreadableFile(file, "cannot be read");
        throw UnreadableFile(file, fmt::format("cannot be read ({})", std::strerror(error)));
    }
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw UnreadableFile(file, "cannot be read");
    if (S_ISDIR(info.st_mode)) throw UnreadableFile(file, "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw UnreadableFile(file, "is not a regular file (a pipe or a device?)");
    const auto tooLarge = [&] { return UnreadableFile(file, fmt::format("is larger than {} bytes", limit)); };
    // Checked before reserving, so a huge file is refused without allocating for it. A file of
    // exactly `limit` bytes is accepted.
    if (static_cast<unsigned long long>(info.st_size) > limit) throw tooLarge();
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any bytes came; try again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw UnreadableFile(file, fmt::format("cannot be read ({})", std::strerror(errno)));
        if (got == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(got) > limit) throw tooLarge();
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

bool WriteRegularFile(const std::string& file, std::string_view bytes, std::string& reason) {
    // Not truncated on opening: what is there is kept until it is known to be a regular file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Opening a pipe for writing without blocking fails with ENXIO when it has no reader, so
        // that case is told apart here, before fstat could see it.
        const int error = errno;
        reason = error == EISDIR  ? "is a folder, not a file"
                 : error == ENXIO ? "is not a regular file (a pipe or a device?)"
                                  : std::strerror(error);
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "is not a regular file (a pipe or a device?)";
        return false;
    }
    // The old contents go here. If a write fails later, the file keeps only the bytes written so
    // far.
    if (::ftruncate(fd, 0) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    // One write may take fewer bytes than asked, so the loop goes on from where the last one
    // stopped. Empty input skips it and leaves an empty file.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            reason = std::strerror(errno);
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace engine
