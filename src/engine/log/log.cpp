/*
 * Turns each message into a LogLine and passes it to the error counter, standard error and the
 * sink, in that order. The level functions forward to Write, which reads the one process-wide
 * LogState that the setters change. A setting therefore affects only the lines written after it.
 */
#include "engine/log/log.h"

#include <cstdio>

#include <fmt/format.h>

namespace engine::Log {
namespace {

struct LogState {
    Sink sink;
    bool echo = true;
    // Borrowed: the int must outlive its registration, which CountErrorsIn(nullptr) ends.
    int* errors = nullptr;
};

LogState& State() {
    // Built on first use, so logging during another file's static initialization finds it ready.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "info";
}

void Write(LogLevel level, std::string_view text, const LogSubject* context) {
    LogState& state = State();
    LogLine line{level, std::string(text), context ? context->Path() : std::string()};
    // Counted before any output and whatever the echo setting, so a sink that reads the counter
    // finds this line included.
    if ((level == LogLevel::Error || level == LogLevel::Exception) && state.errors) ++*state.errors;
    if (state.echo) {
        if (line.context.empty()) {
            fmt::print(stderr, "{}: {}\n", LevelName(level), line.text);
        } else {
            fmt::print(stderr, "{}: {} [{}]\n", LevelName(level), line.text, line.context);
        }
    }
    if (state.sink) state.sink(line);
}

void Info(std::string_view text, const LogSubject* context) { Write(LogLevel::Info, text, context); }
void Warning(std::string_view text, const LogSubject* context) { Write(LogLevel::Warning, text, context); }
void Error(std::string_view text, const LogSubject* context) { Write(LogLevel::Error, text, context); }
void Exception(std::string_view text, const LogSubject* context) {
    Write(LogLevel::Exception, text, context);
}

void SetSink(Sink sink) { State().sink = std::move(sink); }
void SetEcho(bool echo) { State().echo = echo; }
void CountErrorsIn(int* count) { State().errors = count; }

}  // namespace engine::Log
