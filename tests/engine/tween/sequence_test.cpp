#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"
#include "support/test_world.h"

namespace engine {
namespace {

constexpr float kQuarter = 0.25f;

std::shared_ptr<ValueTween<float>> Move(float& value, float end, float duration) {
    auto tween =
        TweenTo<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
}

TEST(Sequence, AppendRunsInTurnJoinTogetherInsertAtItsTime) {
    TestWorld world;
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<float> calledAt;
    auto sequence = NewSequence();
    sequence->Append(Move(a, 1, 1))
        .Join(Move(b, 1, 0.5f))
        .Append(Move(c, 1, 1))
        .Insert(0.5f, Move(d, 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calledAt.push_back(a + b + c + d); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    // The children left the runner for the sequence.
    EXPECT_EQ(TweenRunner::Of(world.World()).LiveCount(), 1u);
    world.Frame(kQuarter);
    const struct {
        float a, b, c, d;
    } expected[] = {
        {0.25f, 0.5f, 0, 0},  {0.5f, 1, 0, 0}, {0.75f, 1, 0, 0.25f}, {1, 1, 0, 0.5f},
        {1, 1, 0.25f, 0.75f}, {1, 1, 0.5f, 1}, {1, 1, 0.75f, 1},     {1, 1, 1, 1},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) world.Frame(kQuarter);
        EXPECT_NEAR(a, expected[i].a, 1e-6f);
        EXPECT_NEAR(b, expected[i].b, 1e-6f);
        EXPECT_NEAR(c, expected[i].c, 1e-6f);
        EXPECT_NEAR(d, expected[i].d, 1e-6f);
    }
    EXPECT_TRUE(calledAt.empty());
    world.RunFrames(2, kQuarter);
    EXPECT_EQ(calledAt, std::vector<float>{4.0f});
    EXPECT_FALSE(sequence->IsActive());
    world.RunFrames(2, kQuarter);
    EXPECT_EQ(calledAt.size(), 1u);
}

TEST(Sequence, ChainsTweensOfOneValueBothWays) {
    TestWorld world;
    float x = 0;
    int completes = 0, rewinds = 0, childCompletes = 0;
    auto first = Move(x, 1, 1);
    first->SetRelative().OnComplete([&] { ++childCompletes; });
    auto sequence = NewSequence();
    sequence->Append(first).Append(Move(x, 1, 1)->SetRelative().shared_from_this());
    sequence->SetAutoKill(false).OnComplete([&] { ++completes; }).OnRewind([&] { ++rewinds; });
    world.RunFrames(6, kQuarter);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_EQ(childCompletes, 1);
    sequence->Complete();
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(completes, 1);
    sequence->Complete();
    EXPECT_EQ(completes, 1);
    // Going back, the earlier tween has the last word on the shared value.
    sequence->PlayBackwards();
    world.RunFrames(6, kQuarter);
    EXPECT_FLOAT_EQ(x, 0.5f);
    sequence->Rewind();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(rewinds, 1);
    // Reused: a restart plays it again from the start, the jump to the end still adds up.
    sequence->Restart();
    world.RunFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(x, 1.0f);
    sequence->Complete();
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(completes, 2);
}

TEST(Sequence, LoopsRunItsCallbacksOncePerPass) {
    const struct {
        LoopType type;
        std::vector<float> seen;
    } cases[] = {
        {LoopType::Restart, {0.5f, 0.5f}},
        {LoopType::Yoyo, {0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestWorld world;
        float x = 0;
        std::vector<float> seen;
        auto sequence = NewSequence();
        sequence->Append(Move(x, 1, 1)).InsertCallback(0.5f, [&] { seen.push_back(x); });
        sequence->SetLoops(2, c.type);
        world.RunFrames(8, kQuarter);
        EXPECT_EQ(seen, c.seen);
        EXPECT_FLOAT_EQ(x, c.type == LoopType::Yoyo ? 0.0f : 1.0f);
        EXPECT_FALSE(sequence->IsActive());
    }
}

TEST(Sequence, RefusesWhatItCannotHoldAndOutlivesALostChild) {
    TestWorld world;
    auto sequence = NewSequence();
    float x = 0;
    auto killed = Move(x, 1, 1);
    killed->Kill();
    world.ExpectError("missing or killed");
    sequence->Append(killed);
    world.ExpectError("one sequence only");
    sequence->Append(sequence);
    auto held = Move(x, 1, 1);
    NewSequence()->Append(held);
    world.ExpectError("one sequence only");
    sequence->Append(held);
    // Nor around itself: the outer sequence cannot go into the inner one.
    auto inner = NewSequence();
    inner->Append(Move(x, 1, 1));
    sequence->Append(inner);
    world.ExpectError("inside itself");
    inner->Append(sequence);
    EXPECT_EQ(inner->Duration(), 1.0f);
    EXPECT_EQ(sequence->Duration(), 1.0f);
    // A child obeys its sequence only.
    held->Complete();
    EXPECT_EQ(x, 0.0f);

    GameObject& box = world.Create("Box");
    float after = 0;
    auto other = NewSequence();
    other->Append(TweenLocalPosition(box.GetTransform(), {1, 0, 0}, 1)).Append(Move(after, 1, 1));
    world.Frame(kQuarter);
    Destroy(box);
    world.RunFrames(7, kQuarter);
    EXPECT_FLOAT_EQ(after, 1.0f);
}

}  // namespace
}  // namespace engine
