// The device's wall clock in local time, as whole seconds, and its civil date and time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time. Seconds count from 1 January 1970 00:00:00 on the local wall clock, so the
// difference of two values is the seconds between them as the clock showed them.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    int64_t Seconds() const;
    static LocalDateTime FromSeconds(int64_t seconds);

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The current world's local time now; a test may fix it.
LocalDateTime LocalNow();
void SetLocalNowOverride(std::optional<LocalDateTime> now);

// "yyyy_MM_dd_HH_mm_ss", zero-padded: 2024_03_05_17_04_09.
std::string FormatLocalDateTime(const LocalDateTime& time);
// Exactly that pattern, with a real date; none otherwise.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

}  // namespace engine
