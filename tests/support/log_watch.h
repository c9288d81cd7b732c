// Reads the log while it lives, for a test to check against what it expected; echo is off meanwhile, so
// expected errors stay quiet.
//
// Watches nest: while a watch lives, the lines go to it alone, and the one around it (a test world, say)
// sees them again once it ends. So a test may expect an error inside a world that fails on unexpected ones.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace testing_support {

class LogWatch {
public:
    LogWatch() {
        if (Watches().empty()) {
            engine::Log::SetEcho(false);
            engine::Log::SetSink([](const engine::LogLine& line) { Watches().back()->Add(line); });
        }
        Watches().push_back(this);
    }
    ~LogWatch() {
        std::erase(Watches(), this);
        if (!Watches().empty()) return;
        engine::Log::SetSink(nullptr);
        engine::Log::SetEcho(true);
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    int Count(engine::LogLevel level) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.level == level; }));
    }

    std::vector<engine::LogLine> lines;  // every line, in order
    std::vector<std::string> errors;     // the texts of the errors and caught failures among them

private:
    static std::vector<LogWatch*>& Watches() {
        static std::vector<LogWatch*> watches;
        return watches;
    }
    void Add(const engine::LogLine& line) {
        lines.push_back(line);
        if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception)
            errors.push_back(line.text);
    }
};

}  // namespace testing_support
