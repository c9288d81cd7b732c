/*
 * Checks that log watches nest: a line goes to the innermost living watch alone, and the one
 * around it takes over when that ends.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace testing_support {
namespace {

TEST(LogWatch, AnInnerWatchTakesTheLinesUntilItEnds) {
    TestWorld world;
    {
        LogWatch outer;
        {
            LogWatch inner;
            // Were this error to reach the world's own watch, the world's destructor would fail
            // the test.
            engine::Log::Error("expected inside");
            EXPECT_EQ(inner.errors, std::vector<std::string>{"expected inside"});
        }
        engine::Log::Warning("after the inner one");
        EXPECT_TRUE(outer.errors.empty());
        ASSERT_EQ(outer.lines.size(), 1u);
        EXPECT_EQ(outer.Count(engine::LogLevel::Warning), 1);
    }
    engine::Log::Info("back to the world");
    EXPECT_TRUE(world.Logged("back to the world"));
    EXPECT_FALSE(world.Logged("expected inside"));
}

}  // namespace
}  // namespace testing_support
