// Local date and time: its text form, what it refuses to read, and seconds across calendar boundaries.
#include <gtest/gtest.h>

#include "engine/device/local_time.h"
#include "support/test_world.h"

using namespace engine;

TEST(LocalTime, WritesAndReadsItsPatternExactly) {
    // Month, day, minute and second have one digit here, so the text shows the padding: 3 becomes
    // "03".
    const LocalDateTime time{2024, 3, 5, 17, 4, 9};
    EXPECT_EQ(FormatLocalDateTime(time), "2024_03_05_17_04_09");
    EXPECT_EQ(ParseLocalDateTime("2024_03_05_17_04_09"), time);
    // A default LocalDateTime is the start of 1970, the same moment that counts as zero seconds
    // below.
    EXPECT_EQ(ParseLocalDateTime("1970_01_01_00_00_00"), LocalDateTime{});
    EXPECT_EQ(ParseLocalDateTime("2024_02_29_23_59_59"), (LocalDateTime{2024, 2, 29, 23, 59, 59}));
    // Each text breaks the pattern in its own way: a field missing, another separator, something
    // left over, a value out of range, 29 February in a common year, a letter, or a plus sign that
    // a lenient number reader would let through.
    for (const char* bad : {"", "2024_03_05_17_04", "2024-03-05_17_04_09", "2024_03_05_17_04_09_",
                            "2024_13_05_17_04_09", "2023_02_29_10_00_00", "2024_03_05_24_00_00",
                            "2024_03_05_17_60_09", "2024_03_05_17_04_x9", "+024_03_05_17_04_09"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseLocalDateTime(bad).has_value());
    }
}

TEST(LocalTime, CountsSecondsAcrossDaysMonthsAndLeapYears) {
    // The second row crosses a leap day: one hour left of 28 February, 24 hours of the 29th and
    // one hour of 1 March make 26.
    const struct {
        LocalDateTime from, to;
        int64_t seconds;
    } cases[] = {
        {{2024, 3, 5, 17, 4, 9}, {2024, 3, 5, 17, 14, 9}, 600},
        {{2024, 2, 28, 23, 0, 0}, {2024, 3, 1, 1, 0, 0}, 26 * 3600},
        {{2023, 12, 31, 23, 59, 59}, {2024, 1, 1, 0, 0, 0}, 1},
        {{1970, 1, 1, 0, 0, 0}, {1970, 1, 2, 0, 0, 0}, 86400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatLocalDateTime(c.from));
        EXPECT_EQ(c.to.Seconds() - c.from.Seconds(), c.seconds);
        EXPECT_EQ(LocalDateTime::FromSeconds(c.to.Seconds()), c.to);
    }
    EXPECT_EQ(LocalDateTime{}.Seconds(), 0);
    // Times before 1970 must round down to the previous day; dividing towards zero would give day
    // 0 with a negative time.
    EXPECT_EQ(LocalDateTime::FromSeconds(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(LocalTime, ATestMayFixNowForItsWorldOnly) {
    TestWorld world;
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 4, 9});
    EXPECT_EQ(LocalNow(), (LocalDateTime{2024, 3, 5, 17, 4, 9}));
    TestWorld other;
    // The real clock can only be given a lower bound.
    EXPECT_GE(LocalNow().year, 2024) << "the device's clock";
    EXPECT_TRUE(ParseLocalDateTime(FormatLocalDateTime(LocalNow())).has_value());
}
