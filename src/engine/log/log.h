// The log: one line per message on standard error, "info: ", "warning: ", "error: " or "exception: ".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What a log line can concern: it says where it is, and the line carries that as its context.
class LogSubject {
public:
    virtual ~LogSubject() = default;
    virtual std::string Path() const = 0;
};

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;     // the message as written
    std::string context;  // the path of the object it concerns, or empty
};

namespace Log {

void Info(std::string_view text, const LogSubject* context = nullptr);
void Warning(std::string_view text, const LogSubject* context = nullptr);
void Error(std::string_view text, const LogSubject* context = nullptr);
// A failure caught at the boundary between the engine and game code.
void Exception(std::string_view text, const LogSubject* context = nullptr);
void Write(LogLevel level, std::string_view text, const LogSubject* context);

// Every line also goes to the sink while one is set; tests install one to read the log.
using Sink = std::function<void(const LogLine&)>;
void SetSink(Sink sink);
// With echo off, lines reach only the sink.
void SetEcho(bool echo);

// Errors and caught failures are also counted in `count` from now on (none when null); the current
// world keeps its own count there.
void CountErrorsIn(int* count);

std::string_view LevelName(LogLevel level);

}  // namespace Log
}  // namespace engine
