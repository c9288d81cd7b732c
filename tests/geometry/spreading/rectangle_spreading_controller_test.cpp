// The spreading rectangle: growth clamped to its limits, the slab and side root, border pieces and drags.
#include "geometry/spreading/rectangle_spreading_controller.h"
#include "engine/object/world_time.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/safe_event_count.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

// Plain pointers to objects that live in the TestWorld, so a Rig must not be used after its world
// is gone.
struct Rig {
    RectangleSpreadingController* controller;
    engine::Transform* slab;
    engine::Transform* root;
};

// Links the controller to separate slab and root objects before the first update, which writes its
// results to them.
Rig MakeRig(TestWorld& world, Vector3 at = {}) {
    auto& slab = world.Create("Slab");
    auto& root = world.Create("Root");
    auto& object = world.Create("Spread");
    object.GetTransform().SetPosition(at);
    auto& controller = object.AddComponent<RectangleSpreadingController>();
    controller.CenterTransformToScalePosition = &slab.GetTransform();
    controller.SideRootScaleYTransform = &root.GetTransform();
    return {&controller, &slab.GetTransform(), &root.GetTransform()};
}

}  // namespace

TEST(RectangleSpreadingController, GrowsTowardPositionsWithinItsLimits) {
    // Growth counts from the origin and takes in a square of half size 0.5 around the position,
    // each side stopping 2 from the origin. For x = 5 the right side stops at 2 and the left stays
    // at 0, so the width is 2, centred on 1. The third case covers 1.5 by 2, so the root drops to
    // 1 - 3/16, where 16 is the full 4 by 4 area.
    const struct {
        Vector3 position;
        Vector3 slabScale, slabPosition;
        float rootY;
    } cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 0.9375f},
        {{5, 0, 0}, {2, 1, 1}, {1, 0, 0}, 1.0f - 2.0f / 16.0f},
        {{-1, 0, 1.5f}, {1.5f, 1, 2}, {-0.75f, 0, 1}, 1.0f - 3.0f / 16.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("at {} {}", c.position.x, c.position.z));
        TestWorld world;
        const Rig rig = MakeRig(world);
        const auto reached = CountRaises(rig.controller->OnLimitsReached);
        rig.controller->UpdateSpreading(c.position);
        EXPECT_EQ(rig.slab->LocalScale(), c.slabScale);
        EXPECT_EQ(rig.slab->Position(), c.slabPosition);
        EXPECT_FLOAT_EQ(rig.root->LocalScale().y, c.rootY);
        EXPECT_EQ(*reached, 0);
    }
}

TEST(RectangleSpreadingController, CoveringTheWholeAreaRaisesOnEveryUpdate) {
    TestWorld world;
    const Rig rig = MakeRig(world);
    const auto reached = CountRaises(rig.controller->OnLimitsReached);
    // Corners at -9 and 9 are cut back to -2 and 2. The formula 1 - 16/16 would give a root scale
    // of 0, but it stops at 0.001.
    rig.controller->UpdateSpreadingReached({-9, 0, -9}, {9, 0, 9});
    EXPECT_EQ(rig.slab->LocalScale(), Vector3(4, 1, 4));
    EXPECT_FLOAT_EQ(rig.root->LocalScale().y, 0.001f);
    // Nothing is left to grow here, yet the event is raised again, so a listener must cope with
    // repeated calls.
    rig.controller->UpdateSpreading({0, 0, 0});
    EXPECT_EQ(*reached, 2);
}

TEST(RectangleSpreadingController, AwayFromTheOriginItStartsAndDragsAroundItsCentre) {
    TestWorld world;
    const Rig rig = MakeRig(world, {10, 0, 10});
    const auto reached = CountRaises(rig.controller->OnLimitsReached);
    // A drag to the right for one frame at speed 60: the right side moves out by the shift only.
    world.Frame();
    // Speed is the inverse of the frame time, so the shift is 0.5 whatever the frame's length. The
    // division relies on the frame just run for a Delta above zero.
    rig.controller->UpdateSpreadingDirection({0.5f, 0, 0}, 1.0f / engine::Time::Delta());
    EXPECT_NEAR(rig.controller->MinReachedSizeLeftBottom.x, 9.5f, 1e-4f);
    EXPECT_NEAR(rig.controller->MaxReachedSizeRightTop.x, 11.0f, 1e-4f);
    EXPECT_NEAR(rig.slab->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(rig.slab->LocalScale().z, 1.0f, 1e-4f);
    EXPECT_EQ(*reached, 0);

    // This position lies inside the covered 9.5 to 11, so nothing grows and the slab is centred on
    // (9.5 + 11) / 2 = 10.25.
    rig.controller->UpdateSpreading({10, 0, 10});
    EXPECT_NEAR(rig.slab->Position().x, 10.25f, 1e-4f);
    EXPECT_NEAR(rig.slab->Position().z, 10.0f, 1e-4f);
}

TEST(RectangleSpreadingTopChunk, LaysItsPartsAlongTheSide) {
    TestWorld world;
    auto& piece = world.Create("Piece");
    auto& chunk = piece.AddComponent<RectangleSpreadingTopChunk>();
    engine::Transform* parts[5];
    for (int i = 0; i < 5; ++i) {
        parts[i] = &world.Create(fmt::format("Part{}", i), &piece).GetTransform();
        parts[i]->SetPosition({0, 0.3f, 0});
    }
    chunk.MainTransform = parts[0];
    chunk.OuterTransform = parts[1];
    chunk.CenterTransform = parts[2];
    chunk.InnerTransform = parts[3];
    chunk.CornerTransform = parts[4];
    parts[2]->SetLocalScale({0.4f, 0.2f, 1});

    // The outer part takes its 0.4 and 0.2 from the centre part and shares its length of 1.8. The
    // main and corner parts keep their earlier height of 0.3 instead of taking the 0 in the first
    // argument.
    chunk.Apply({1, 0, 2}, {3, 1, 2});
    EXPECT_FLOAT_EQ(parts[3]->LocalScale().z, 1.4f);
    EXPECT_FLOAT_EQ(parts[2]->LocalScale().z, 1.8f);
    EXPECT_EQ(parts[1]->LocalScale(), Vector3(0.4f, 0.2f, 1.8f));
    // Half the other extent is 1.5: the main part sits 1 to the right of the centre, the corner at its end.
    EXPECT_EQ(parts[0]->Position(), Vector3(2, 0.3f, 2));
    EXPECT_EQ(parts[4]->Position(), Vector3(2.5f, 0.3f, 3));
}
