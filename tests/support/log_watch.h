// Collects the errors and caught failures logged while it lives, for a test to check against what it
// expected; echo is off meanwhile, so expected errors stay quiet.
#pragma once

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace testing_support {

class LogWatch {
public:
    LogWatch() {
        engine::Log::SetEcho(false);
        engine::Log::SetSink([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception)
                errors.push_back(line.text);
        });
    }
    ~LogWatch() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetEcho(true);
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    std::vector<std::string> errors;
};

}  // namespace testing_support
