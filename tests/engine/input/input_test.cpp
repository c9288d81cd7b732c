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
    EXPECT_EQ(input.MousePosition(), Vector2(115, 50));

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
