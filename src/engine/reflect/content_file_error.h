// A content file that cannot be read at all, and the bounds on what one file may hold.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// The place to blame ("file:line", or the file alone) and what is wrong there.
class ContentFileError : public std::runtime_error {
public:
    ContentFileError(std::string where, std::string message)
        : std::runtime_error(where + ": " + message), where(std::move(where)), message(std::move(message)) {}
    std::string where;
    std::string message;
};

// Deeper nesting would exhaust the stack, and aliases let a few lines name more values than a phone has
// memory for.
constexpr int kContentMaxDepth = 200;
constexpr size_t kContentMaxNodes = 250000;
// The largest file the loader reads whole; the shipped content's largest is a few hundred kilobytes.
constexpr size_t kContentMaxFileBytes = 16u << 20;

}  // namespace engine
