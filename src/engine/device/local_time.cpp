/*
 * Turns the wall clock into a civil date and time, into a count of seconds, and into fixed-width
 * text, and back again. No time zone is applied in the arithmetic: the local clock's reading is
 * counted as if every day had 86400 seconds. The override lives in the current world's statics, so
 * one set in one world does not change the time another sees.
 */
#include "engine/device/local_time.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/object/world_base.h"

namespace engine {

namespace {

struct LocalTimeStatics {
    std::optional<LocalDateTime> forced;
};

}  // namespace

// Days since 1 January 1970 come from the calendar, then the time of day is added: 1970-01-02
// 01:00:00 gives 86400 + 3600 = 90000. Hour, minute and second are added as they are, with no
// range check.
int64_t LocalDateTime::Seconds() const {
    using namespace std::chrono;
    const sys_days date{year_month_day{std::chrono::year(year),
                                       std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day))}};
    return date.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t seconds) {
    using namespace std::chrono;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division rounds towards zero, so times before 1970 need one day borrowed: -1 gives day 0 and
    // rest -1, which becomes day -1 and rest 86399, or 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const year_month_day date{sys_days{std::chrono::days(days)}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest % 3600 / 60),
            static_cast<int>(rest % 60)};
}

LocalDateTime LocalNow() {
    if (const auto& forced = WorldBase::Current().Statics<LocalTimeStatics>().forced) return *forced;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SetLocalNowOverride(std::optional<LocalDateTime> now) {
    WorldBase::Current().Statics<LocalTimeStatics>().forced = now;
}

std::string FormatLocalDateTime(const LocalDateTime& time) {
    return fmt::format("{:04d}_{:02d}_{:02d}_{:02d}_{:02d}_{:02d}", time.year, time.month, time.day,
                       time.hour, time.minute, time.second);
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
    // Four digits, then five groups of two, each after an underscore: 19 characters.
    if (text.size() != 19) return std::nullopt;
    int values[6];
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && text[at++] != '_') return std::nullopt;
        for (int k = 0; k < widths[i]; ++k) {
            // Checked by hand first, so from_chars below meets nothing but digits and cannot fail.
            if (text[at + k] < '0' || text[at + k] > '9') return std::nullopt;
        }
        std::from_chars(text.data() + at, text.data() + at + widths[i], values[i]);
        at += widths[i];
    }
    const LocalDateTime time{values[0], values[1], values[2], values[3], values[4], values[5]};
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(time.year),
                              std::chrono::month(static_cast<unsigned>(time.month)),
                              std::chrono::day(static_cast<unsigned>(time.day))};
    // The calendar check refuses days that do not exist, such as 2023_02_29. Lower bounds need no
    // test, as no sign gets past the digit check.
    if (!date.ok() || time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

}  // namespace engine
