// The on-screen pointer: following touches, press looks, and code-driven moves.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "interface/input_tracker/input_tracker_view.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The view moves its own object and switches between two child images, one for each state of the
// pointer.
const char* kTracker = R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - name: Hand
        components:
          - RectTransform: {_sizeDelta: [50, 50]}
          - InputTrackerView: {Canvas: .., Transform: ., PressedImage: Down, UnpressedImage: Up}
        children:
          - {name: Down, components: [Image]}
          - {name: Up, components: [Image]}
)";

// Joins both images into one word, so a single comparison also catches the wrong mixes: "downup"
// when both show and an empty string when neither does.
std::string Look(const InputTrackerView& view) {
    return std::string(view.PressedImage->IsEnabled() ? "down" : "") +
           (view.UnpressedImage->IsEnabled() ? "up" : "");
}

}  // namespace

TEST(InputTrackerView, FollowsTheTouchAndShowsItsPress) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(kTracker);
    InputTrackerView& view = *InputTrackerView::Instance();
    world.Frame();
    EXPECT_EQ(Look(view), "up");
    const auto pressed = Count(view.OnPressed);
    const auto released = Count(view.OnReleased);
    world.Press({100, 200});
    world.Frame();
    EXPECT_EQ(Look(view), "down");
    EXPECT_EQ(Vector2(view.Transform->Position()), Vector2(100, 200));
    world.Drag({150, 250});
    world.Frame();
    EXPECT_EQ(Vector2(view.Transform->Position()), Vector2(150, 250));
    world.Release({150, 250});
    world.Frame();
    EXPECT_EQ(Look(view), "up");
    // Down and up in one frame: only the press is heard.
    world.Press({10, 10});
    world.Release({10, 10});
    world.Frame();
    // The first touch gives a press and a release, the second adds just a press, hence 2 against
    // 1. The look stays "down" because the release was not taken up in that frame.
    EXPECT_EQ(*pressed, 2);
    EXPECT_EQ(*released, 1);
    EXPECT_EQ(Look(view), "down");
}

TEST(InputTrackerView, MovesUnderManualControlAndReportsArrival) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(kTracker);
    InputTrackerView& view = *InputTrackerView::Instance();
    // Must be set before the moves below, as the view otherwise follows the touch.
    view.IsManuallyControlled = true;
    int arrivals = 0;
    view.OnTweenFinished.AddListener(nullptr, [&] { ++arrivals; });
    view.SetPosition({100, 100, 0});
    view.TweenToPosition({300, 100, 0});
    world.RunSeconds(0.25f);
    // The last step written eased 14 frames of the 30.
    const float u = 14.0f / 30.0f;
    // A smoothstep from 100 to 300: u is about 0.467, the eased share about 0.45, so x is close to
    // 190.
    EXPECT_NEAR(view.Transform->Position().x, 100.0f + 200.0f * (3 * u * u - 2 * u * u * u), 0.5f);
    view.TweenToPosition({300, 500, 0});  // cancels the first move without its event
    world.RunSeconds(0.6f);
    EXPECT_EQ(Vector2(view.Transform->Position()), Vector2(300, 500));
    // One arrival for two moves, since the replaced one stays silent.
    EXPECT_EQ(arrivals, 1);
    // With no time to spend, the move ends inside the call: position and event are checked without
    // a frame in between.
    view.TweenTime = 0.0f;
    view.TweenToPosition({20, 30, 0});
    EXPECT_EQ(Vector2(view.Transform->Position()), Vector2(20, 30));
    EXPECT_EQ(arrivals, 2);
    // Under manual control a touch changes neither the position nor the look.
    world.Press({400, 400});
    world.Frame();
    EXPECT_EQ(Vector2(view.Transform->Position()), Vector2(20, 30));
    EXPECT_EQ(Look(view), "up");
}
