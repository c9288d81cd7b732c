#include "engine/input/input.h"

#include <gtest/gtest.h>

using namespace engine;

// A finger that lands and moves on before the next frame begins where it landed, and its move follows in the
// next frame, so a reader of the touch loses no stretch of a quick flick.
TEST(Input, AFingerThatLandsAndMovesWithinOneFrameBeginsWhereItLanded) {
    Input input;
    input.FingerDown({100, 50});
    input.FingerMove({115, 50});
    input.BeginFrame(1.0f / 60.0f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 50));
    EXPECT_EQ(input.MousePosition(), Vector2(100, 50));

    input.FingerUp({115, 50});
    input.BeginFrame(1.0f / 60.0f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(15, 0));

    input.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(input.TouchCount(), 0);

    // A finger that stays where it landed reports no move at all.
    input.FingerDown({30, 30});
    input.BeginFrame(1.0f / 60.0f);
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));
}

// A window queues the pointer's events between two slow frames: the pointer hovers in, the button lands, and
// the pointer slides on. The mouse is read where the button landed in that frame and where it went in the
// next, as the touch is, with the mouse as the finger or alone.
TEST(Input, TheMouseOfAPressThatSlidesOnWithinOneFrameIsWhereItLanded) {
    constexpr float kSlowFrame = 0.25f;
    for (const bool mouseAsTouch : {true, false}) {
        SCOPED_TRACE(mouseAsTouch ? "the mouse as the finger" : "the mouse alone");
        Input input;
        input.SetMouseAsTouch(mouseAsTouch);
        input.MouseMove({80, 40});
        input.BeginFrame(kSlowFrame);
        EXPECT_EQ(input.MousePosition(), Vector2(80, 40));

        input.MouseMove({100, 50});
        input.MouseDown(0, {100, 50});
        input.MouseMove({130, 50});
        input.MouseMove({160, 50});
        EXPECT_EQ(input.MousePosition(), Vector2(160, 50)) << "between frames, the last position fed in";
        input.BeginFrame(kSlowFrame);
        EXPECT_TRUE(input.MouseButtonDown(0));
        EXPECT_EQ(input.MousePosition(), Vector2(100, 50));
        ASSERT_EQ(input.TouchCount(), mouseAsTouch ? 1 : 0);
        if (mouseAsTouch) {
            EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 50));
        }

        input.BeginFrame(kSlowFrame);
        EXPECT_TRUE(input.MouseButton(0));
        EXPECT_FALSE(input.MouseButtonDown(0));
        EXPECT_EQ(input.MousePosition(), Vector2(160, 50));
        if (mouseAsTouch) {
            EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(60, 0));
        }

        input.MouseMove({190, 50});
        input.MouseUp(0, {190, 50});
        input.BeginFrame(kSlowFrame);
        EXPECT_TRUE(input.MouseButtonUp(0));
        EXPECT_EQ(input.MousePosition(), Vector2(190, 50)) << "a lift is read where it happened";

        // A second button landing in the frame of the first: the mouse is where the first landed.
        input.MouseDown(1, {20, 20});
        input.MouseMove({25, 20});
        input.MouseDown(2, {30, 20});
        input.BeginFrame(kSlowFrame);
        EXPECT_EQ(input.MousePosition(), Vector2(20, 20));
        input.BeginFrame(kSlowFrame);
        EXPECT_EQ(input.MousePosition(), Vector2(30, 20));
    }
}
