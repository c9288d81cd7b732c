// Timed positioning: the eased move from start to end, its events, live endpoints and the time it follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_positioning_controller.h"

using namespace engine;

namespace {

// A world-space mover from (0, 0, 0) to (10, 0, 0), with an end marker at (0, 5, 0).
GenericPositioningController& MakeMover(TestWorld& world, const std::string& fields = "") {
    // The mover is created inactive because its move begins on enabling: a test can still change
    // fields and add listeners before SetActive(true). Paths are relative to the object, so
    // "../End" is the sibling marker and "." the mover itself.
    GameObject& root = world.InstantiateYaml(R"(
name: Root
children:
  - {name: End, position: [0, 5, 0]}
  - name: Mover
    active: false
    components:
      - GenericPositioningController: {IsScreenSpace: false, MyTransform: ., EndTransform: ../End,
                                       EndPosition: [10, 0, 0]}
)");
    GameObject& mover = root.GetTransform().Find("Mover")->GetGameObject();
    auto& controller = *mover.GetComponent<GenericPositioningController>();
    // The string is a set of flags found by substring, not content to parse. "end offset" switches
    // on both options; an empty string leaves the plain move to EndPosition.
    if (!fields.empty()) {
        if (fields.find("end") != std::string::npos) controller.UseEndTransform = true;
        if (fields.find("offset") != std::string::npos) {
            controller.UseOffsetFromStart = true;
            controller.DeltaPositionOffset = {0, 0, 3};
        }
    }
    return controller;
}

// Records what the controller raises, in order. The listeners capture this, so a log must stay at
// its address for as long as the controller can raise events.
struct MoveLog {
    explicit MoveLog(GenericPositioningController& c) {
        c.OnCurrentNormalizedDurationFactorChanged.AddListener(nullptr,
                                                               [this](float f) { factors.push_back(f); });
        c.OnStarted.AddListener(nullptr, [this] { ++started; });
        c.OnCompleted.AddListener(nullptr, [this] { ++completed; });
        c.OnCompletedWithSelfReference.AddListener(nullptr,
                                                   [this](GenericPositioningController* s) { self = s; });
    }
    std::vector<float> factors;
    int started = 0;
    int completed = 0;
    GenericPositioningController* self = nullptr;
};

}  // namespace

// Follows one move of 1 s at 60 frames a second, with checkpoints at frames 6, 30, 56 and 66.
// Linear motion would be at x = 1 after 6 frames and about 9.3 after 56, so the bounds of 0.5 and
// 9.5 can only be met by easing at both ends.
TEST(GenericPositioningController, EasesFromStartToEndOncePerEnabling) {
    TestWorld world;
    auto& mover = MakeMover(world);
    MoveLog log(mover);
    world.Frame();
    mover.GetGameObject().SetActive(true);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(0, 0, 0)) << "at the start in the enabling frame";
    EXPECT_EQ(log.started, 1);
    // Enabling alone already reports twice, before any frame runs: 0 for the start, then the
    // factor the next step will use.
    ASSERT_EQ(log.factors.size(), 2u);
    EXPECT_EQ(log.factors[0], 0.0f);
    EXPECT_GT(log.factors[1], 0.0f) << "the factor runs a step ahead";

    world.RunFrames(6);  // a tenth of the way in time
    EXPECT_GT(mover.GetTransform().Position().x, 0.0f);
    EXPECT_LT(mover.GetTransform().Position().x, 0.5f) << "a slow start";
    world.RunFrames(24);
    EXPECT_NEAR(mover.GetTransform().Position().x, 5.0f, 0.6f);
    world.RunFrames(26);
    EXPECT_GT(mover.GetTransform().Position().x, 9.5f) << "a slow end";
    EXPECT_EQ(log.completed, 0);
    world.RunFrames(10);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(log.completed, 1);
    EXPECT_EQ(log.self, &mover);
    EXPECT_EQ(log.factors.back(), 1.0f);
    EXPECT_EQ(mover.CurrentNormalizedDurationFactor(), 1.0f);

    // Complete raises its events on each call, with no check that the move has already ended, so
    // the count goes from 1 to 2.
    mover.Complete();
    EXPECT_EQ(log.completed, 2) << "Complete after the end raises again";

    // Disabling the component alone leaves its routine running; enabling again restarts one move only.
    mover.GetTransform().SetPosition({0, 0, 0});
    mover.SetIsEnabled(false);
    mover.SetIsEnabled(true);
    // Twenty frames leave the first restarted move a third done when the second one begins. If the
    // old routine kept running beside the new one, it would finish as well and completed would
    // reach 4 instead of 3.
    world.RunFrames(20);
    mover.SetIsEnabled(false);
    mover.SetIsEnabled(true);
    world.RunSeconds(1.2f);
    EXPECT_EQ(log.started, 3);
    EXPECT_EQ(log.completed, 3);
}

// The offset is added to the start, so (0, 0, 0) + (0, 0, 3) ends at z = 3. With both flags set
// the marker at (0, 5, 0) decides and the offset plays no part.
TEST(GenericPositioningController, EndpointsAndTheirPriority) {
    const struct {
        const char* fields;
        Vector3 end;
    } cases[] = {
        {"", {10, 0, 0}},
        {"end", {0, 5, 0}},
        {"offset", {0, 0, 3}},
        {"end offset", {0, 5, 0}},  // the end transform wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        auto& mover = MakeMover(world, c.fields);
        mover.GetGameObject().SetActive(true);
        // A little longer than the move's 1 s, so the position read is the final one.
        world.RunSeconds(1.1f);
        EXPECT_EQ(mover.GetTransform().Position(), c.end);
    }
}

TEST(GenericPositioningController, FollowsAMovingEndAndItsClock) {
    TestWorld world;
    auto& mover = MakeMover(world, "end");
    mover.UseScaledTime = false;
    Transform& end = *mover.EndTransform;
    mover.GetGameObject().SetActive(true);
    Time::SetScale(0);
    world.RunSeconds(0.5f);
    // The marker moves while the mover is under way. Ending at z = 8 shows that the end is read
    // during the move and not captured when it starts.
    end.SetPosition({0, 5, 8});
    world.RunSeconds(0.6f);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(0, 5, 8)) << "unscaled time runs while paused";

    // The time scale is still 0 here. This second mover keeps the default clock, so half a second
    // of frames leaves it at its start.
    auto& scaled = MakeMover(world);
    scaled.GetGameObject().SetActive(true);
    world.RunSeconds(0.5f);
    EXPECT_EQ(scaled.GetTransform().Position(), Vector3(0, 0, 0)) << "scaled time stands still";
}

// A zero duration finishes at once with a factor of 1 instead of dividing by zero.
TEST(GenericPositioningController, ZeroDurationCompletesAtOnce) {
    TestWorld world;
    auto& mover = MakeMover(world);
    mover.Duration = 0;
    MoveLog log(mover);
    mover.GetGameObject().SetActive(true);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(log.completed, 1);
    // Just two reports arrive, the opening 0 and the final 1, both within the enabling call, so no
    // frame is needed to reach the end.
    EXPECT_EQ(log.factors, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(mover.CurrentNormalizedDurationFactor(), 1.0f);
}

// The same move on rects, between two markers. The expected points are read from the markers
// themselves, so the test does not depend on how the canvas places an anchored position.
// EndPositionOffset is added to the end only: the start is matched exactly, the end 10 higher in
// y.
TEST(GenericPositioningController, MovesAnInterfaceElementInScreenSpace) {
    TestWorld world;
    GameObject& root = world.InstantiateYaml(R"(
name: Canvas
components: [Canvas]
children:
  - {name: From, components: [{RectTransform: {_anchoredPosition: [-100, 0]}}]}
  - {name: To, components: [{RectTransform: {_anchoredPosition: [100, 0]}}]}
  - name: Text
    active: false
    components:
      - RectTransform
      - GenericPositioningController: {MyRectTransform: ., UseStartTransform: true, StartRectTransform: ../From,
                                       UseEndTransform: true, EndRectTransform: ../To, Duration: 0.5,
                                       EndPositionOffset: [0, 10, 0]}
)");
    world.Frame();
    GameObject& text = root.GetTransform().Find("Text")->GetGameObject();
    auto& mover = *text.GetComponent<GenericPositioningController>();
    text.SetActive(true);
    EXPECT_EQ(text.GetTransform().Position(), mover.StartRectTransform->Position());
    // Longer than the Duration of 0.5 set in the content.
    world.RunSeconds(0.6f);
    EXPECT_EQ(text.GetTransform().Position(), mover.EndRectTransform->Position() + Vector3(0, 10, 0));
}
