#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndMirrorsItsPartner) {
    const EnumInfo& eases = DescribeEnum(Ease{});
    for (const auto& [name, value] : eases.values) {
        SCOPED_TRACE(name);
        const Ease ease = static_cast<Ease>(value);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -3.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f);
        if (name.starts_with("InOut")) {
            EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-5f);
        } else if (name.starts_with("In")) {
            // Out is In turned half a turn: Out(t) = 1 - In(1 - t).
            const Ease out = static_cast<Ease>(value + 1);
            ASSERT_EQ(std::string(eases.NameOf(value + 1)), "Out" + name.substr(2));
            for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
                EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(ease, 1.0f - t), 1e-5f) << t;
            }
        }
    }
}

TEST(TweenEase, QuarterPoints) {
    const struct {
        Ease ease;
        float quarter, half, threeQuarters;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
        {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
        {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
        {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
        {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
        {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
        {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
        {Ease::InElastic, -0.0055243f, -0.015625f, 0.0883883f},
        {Ease::OutElastic, 0.9116117f, 1.015625f, 1.0055243f},
        {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DescribeEnum(c.ease).NameOf(static_cast<int>(c.ease)));
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 2e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 2e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.threeQuarters, 2e-6f);
    }
}

}  // namespace
}  // namespace engine
