// The finger of a hint that sways to show a drag.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/object/world_time.h"
#include "engine/ui/rect_transform.h"
#include "interface/widgets/swaying_finger.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

// From its place, the finger reaches its distance to one side a quarter turn in, starts again from its place
// each time the hint shows, and under a stopped clock sways on only when it runs on real time.
TEST(SwayingFinger, SwaysAboutItsPlaceFromTheMiddleEachTimeItShows) {
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "on real time" : "on game time");
        TestWorld world;
        GameObject& hint = world.InstantiateYaml(fmt::format(R"(
name: Hint
children:
  - name: Finger
    components:
      - RectTransform: {{_anchoredPosition: [10, 62]}}
      - SwayingFinger: {{Distance: 100, Speed: 2, RealTime: {}}}
)",
                                                             realTime));
        RectTransform& finger =
            *hint.GetTransform().Find("Finger")->GetGameObject().GetComponent<RectTransform>();
        const float quarter = std::numbers::pi_v<float> / 4.0f;
        world.RunSeconds(quarter);
        EXPECT_NEAR(finger.AnchoredPosition().x, 110.0f, 2.0f);
        EXPECT_FLOAT_EQ(finger.AnchoredPosition().y, 62.0f);
        world.RunSeconds(2.0f * quarter);
        EXPECT_NEAR(finger.AnchoredPosition().x, -90.0f, 2.0f);
        hint.SetActive(false);
        hint.SetActive(true);
        EXPECT_FLOAT_EQ(finger.AnchoredPosition().x, 10.0f) << "shown again away from its place";
        Time::SetScale(0.0f);
        world.RunSeconds(quarter);
        EXPECT_NEAR(finger.AnchoredPosition().x, realTime ? 110.0f : 10.0f, 2.0f);
    }
}
