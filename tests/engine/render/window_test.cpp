/*
 * Checks that opening a window without a display fails with a message that helps the user, and
 * that the fixture's window reports the size it was given.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "render_fixture.h"

namespace engine {
namespace {

TEST(Window, WithoutADisplayOpeningSaysSoAndPointsAtHeadless) {
    // This style runs the test program afresh for the child, and the environment changes below
    // stay in that process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            try {
                Window::Open({});
            } catch (const std::exception& e) {
                std::fputs(e.what(), stderr);
                // Code 3 marks the caught error; an opening that succeeds exits with 0 and fails
                // the test.
                std::exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3), "no display.*--headless");
}

TEST_F(GlTest, WindowReportsItsSizes) {
    EXPECT_EQ(window->Size(), Vector2Int(180, 320));
    // Without a high-density screen the drawable matches the window.
    EXPECT_EQ(window->PixelSize(), window->Size());
    EXPECT_TRUE(renderer->DrawsPixels());
}

}  // namespace
}  // namespace engine
