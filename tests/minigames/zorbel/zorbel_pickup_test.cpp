// Pieces meeting the Zorbel player in a running level: which point they land on, how they stack, the negative
// player's push and near pickup, bombs, and pieces met after the finish.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/layer_mask.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/physics/rigidbody.h"
#include "minigames/zorbel/zorbel_pickup_controller.h"
#include "minigames/zorbel/zorbel_player_attach_point_controller.h"
#include "minigames/zorbel/zorbel_player_size_controller.h"
#include "minigames/zorbel/zorbel_rig.h"

using namespace engine;

namespace {

// Scene items: pieces from tests/zorbel/piece.yaml (or bomb.yaml) at the given places.
std::string Pieces(std::initializer_list<Vector3> at, const char* file = "piece") {
    std::string yaml;
    int i = 0;
    for (const Vector3& p : at)
        yaml += fmt::format("  - {{name: {}{}, template: tests/zorbel/{}.yaml, position: [{}, {}, {}]}}\n",
                            file, i++, file, p.x, p.y, p.z);
    return yaml;
}

ZorbelPickupController& PieceNamed(TestWorld& world, const std::string& name) {
    return *world->FindObject(name)->GetComponent<ZorbelPickupController>();
}

std::vector<int> StackCounts(const ZorbelRig& rig) {
    std::vector<int> counts;
    for (const auto& point : rig.Load().AttachPoints()) counts.push_back(point->CurrentPickupCount());
    return counts;
}

void WritePieces(TestWorld& world, float triggerRadius = 0.5f) {
    world.WriteFile("tests/zorbel/piece.yaml", ZorbelPieceTemplate(true, triggerRadius));
    world.WriteFile("tests/zorbel/bomb.yaml", ZorbelPieceTemplate(false, triggerRadius));
}

// Left, Center, Right: a piece from one side goes to the emptier of its side and the centre, never across.
TEST(ZorbelPickup, PiecesLandOnTheirSideAndStackUp) {
    const struct {
        float x;
        std::vector<int> stacks;
    } cases[] = {{-0.2f, {2, 2, 0}}, {0.2f, {0, 2, 2}}, {0.0f, {0, 2, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("pieces at x {}", c.x));
        TestWorld world;
        WritePieces(world);
        const ZorbelRig rig = StartZorbelLevel(
            world, {.extra = Pieces({{c.x, 0, 2}, {c.x, 0, 3.5f}, {c.x, 0, 5}, {c.x, 0, 6.5f}})});
        auto added = Count(rig.Load().OnAddPickup);
        RunUntilZ(world, rig, 9.0f);
        EXPECT_EQ(StackCounts(rig), c.stacks);
        EXPECT_EQ(rig.Load().CurrentPickupCount(), 4);
        EXPECT_EQ(*added, 4);
        // Each stack steps up its point's local y by 0.25, the landed piece's child turned straight.
        for (const auto& point : rig.Load().AttachPoints()) {
            std::vector<float> heights;
            for (Transform* piece : point->GetTransform().Children()) {
                heights.push_back(piece->LocalPosition().y);
                EXPECT_EQ(piece->Find("Spin")->LocalRotation(), kIdentity);
            }
            std::sort(heights.begin(), heights.end());
            for (size_t i = 0; i < heights.size(); ++i)
                EXPECT_NEAR(heights[i], 0.25f * static_cast<float>(i), 1e-4f);
        }
    }
}

// The landing comes half a second after the touch, with its side's event.
TEST(ZorbelPickup, TheLoadGrowsWhenThePieceLands) {
    TestWorld world;
    WritePieces(world);
    const ZorbelRig rig = StartZorbelLevel(world, {.extra = Pieces({{-0.2f, 0, 3}})});
    ZorbelPickupController& piece = PieceNamed(world, "piece0");
    float touched = -1, landed = -1, leftAt = -1;
    piece.OnPickupStart.AddListener(nullptr, [&] { touched = Time::Now(); });
    rig.Load().OnAddPickup.AddListener(nullptr, [&] { landed = Time::Now(); });
    rig.Load().OnAttachLeft.AddListener(nullptr, [&] { leftAt = Time::Now(); });
    auto back = Count(rig.Load().OnAttachBack);
    auto delayed = Count(piece.OnAttachEndDelayed);
    world.RunSeconds(2.0f);
    ASSERT_GE(touched, 0.0f);
    EXPECT_NEAR(landed - touched, 0.5f, 0.02f);
    // From the left: the left point or the centre, heard as the piece lands.
    EXPECT_EQ((leftAt >= 0 ? 1 : 0) + *back, 1);
    EXPECT_TRUE(leftAt < 0 || leftAt == landed);
    EXPECT_EQ(*delayed, 1);
    EXPECT_EQ(rig.Load().CurrentPickupCount(), 1);
    EXPECT_NEAR(rig.Player().GetComponent<ZorbelPlayerSizeController>()->CurrentRadius(), 0.525f, 1e-5f);
}

// A negative player takes no piece on contact and pushes pieces aside; one straight ahead it takes as soon as
// it is 2.5 away, one to the side is pushed out to x 3 and never reached.
TEST(ZorbelPickup, ANegativePlayerPushesPiecesAwayAndTakesOnlyNearOnes) {
    TestWorld world;
    WritePieces(world, 4.0f);
    const ZorbelRig rig = StartZorbelLevel(
        world,
        {.extra = "  - {name: Minus, layer: Zone, position: [0, 1, 0.5], components: [{BoxCollider: {_size: "
                  "[6, 2, 0.2], _isTrigger: true}}, {ZorbelPolarityZoneController: {_setToPositiveValue: "
                  "false}}]}\n" +
                  Pieces({{0, 0, 9}, {1, 0, 9}})});
    ZorbelPickupController& ahead = PieceNamed(world, "piece0");
    ZorbelPickupController& aside = PieceNamed(world, "piece1");
    float takenAtZ = -1;
    ahead.OnPickupStart.AddListener(nullptr, [&] { takenAtZ = rig.PlayerTransform().Position().z; });
    auto firstTouches = Count(aside.OnFirstTriggerEnter);
    world.RunSeconds(0.4f);
    ASSERT_FALSE(rig.Load().IsPositive());
    RunUntilZ(world, rig, 10.0f);
    EXPECT_NEAR(takenAtZ, 9.0f - 2.5f, 0.11f);
    EXPECT_FALSE(aside.DidGetPickedUp());
    EXPECT_EQ(*firstTouches, 1);
    EXPECT_EQ(aside.GetTransform().Position().x, 3.0f);
    EXPECT_EQ(aside.GetTransform().Position().z, 9.0f);
}

// A bomb lands like a piece but counts nothing: everything stacked drops, falling on the drop layer, and the
// size stays.
TEST(ZorbelPickup, ABombDropsTheWholeLoad) {
    TestWorld world;
    WritePieces(world);
    const ZorbelRig rig =
        StartZorbelLevel(world, {.extra = Pieces({{0, 0, 2}, {0, 0, 3.5f}}) + Pieces({{0, 0, 5}}, "bomb")});
    auto added = Count(rig.Load().OnAddPickup);
    auto removed = Count(rig.Load().OnRemovePickup);
    auto drops = Count(PieceNamed(world, "piece0").OnDrop);
    RunUntilZ(world, rig, 9.0f);
    EXPECT_EQ(*added, 2);
    EXPECT_EQ(*removed, 0);
    EXPECT_EQ(*drops, 1);
    EXPECT_EQ(rig.Load().CurrentPickupCount(), 0);
    EXPECT_EQ(StackCounts(rig), (std::vector<int>{0, 0, 0}));
    for (const char* name : {"piece0", "piece1"}) {
        SCOPED_TRACE(name);
        GameObject& dropped = *world->FindObject(name);
        EXPECT_EQ(dropped.GetTransform().Parent(), nullptr);
        EXPECT_EQ(dropped.Layer(), LayerMask::NameToLayer("NonPlayer"));
        ASSERT_NE(dropped.GetComponent<Rigidbody>(), nullptr);
        EXPECT_TRUE(dropped.GetComponent<Rigidbody>()->UseGravity());
        EXPECT_FALSE(dropped.GetComponent<Rigidbody>()->IsKinematic());
    }
    EXPECT_NEAR(rig.Player().GetComponent<ZorbelPlayerSizeController>()->CurrentRadius(), 0.55f, 1e-5f);
}

// A magnet that takes the piece still flying onto the player: it lands on the magnet, and its landing still
// counts as the player's.
TEST(ZorbelPickup, APieceStolenInFlightStillReportsItsLanding) {
    TestWorld world;
    WritePieces(world);
    const ZorbelRig rig = StartZorbelLevel(world, {.extra = Pieces({{0, 0, 2}}) + R"(  - name: Magnet
    layer: Zone
    position: [0, 1, 3]
    components:
      - BoxCollider: {_size: [4, 2, 0.5], _isTrigger: true}
      - ZorbelMagnetController: {_attachTransformList: [Land]}
    children:
      - {name: Land, position: [3, 0, 0]}
)"});
    auto added = Count(rig.Load().OnAddPickup);
    auto removed = Count(rig.Load().OnRemovePickup);
    world.RunSeconds(1.5f);
    EXPECT_EQ(*removed, 1);
    EXPECT_EQ(*added, 1);
    EXPECT_EQ(rig.Load().CurrentPickupCount(), 0);
    EXPECT_EQ(world->FindObject("piece0")->GetTransform().Parent(),
              &world->FindObject("Land")->GetTransform());
}

// Past the finish line a touched piece marks itself taken but stays where it is.
TEST(ZorbelPickup, PiecesMetAfterTheFinishStayPut) {
    TestWorld world;
    WritePieces(world);
    const ZorbelRig rig = StartZorbelLevel(world, {.extra = Pieces({{0, 0, 12}})});
    ZorbelPickupController& piece = PieceNamed(world, "piece0");
    auto started = Count(piece.OnPickupStart);
    RunUntilZ(world, rig, 13.5f);
    world.RunSeconds(1.0f);
    EXPECT_TRUE(piece.DidGetPickedUp());
    EXPECT_EQ(*started, 1);
    EXPECT_EQ(piece.GetTransform().Position(), Vector3(0, 0, 12));
    EXPECT_EQ(rig.Load().CurrentPickupCount(), 0);
}

}  // namespace

// The point's overlay marks where its first pieces will sit, stepping along the point's own up, one line
// between each two.
TEST(ZorbelAttachPoint, DrawsTheStackItWillHold) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Point
position: [1, 2, 3]
rotation: [0, 0, 90]
components: [{ZorbelPlayerAttachPointController: {_myTransform: ., _gizmosDebugCount: 3}}]
)");
    Overlay overlay;
    overlay.DrawFrom(*object.GetComponent<ZorbelPlayerAttachPointController>());
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    std::vector<Vector3> cubes;
    for (const Overlay::Shape& shape : overlay.Shapes()) {
        EXPECT_EQ(shape.color, green);
        if (shape.kind != Overlay::ShapeKind::WireBox) continue;
        cubes.push_back(shape.from);
        EXPECT_EQ(shape.to, Vector3(0.25f));
    }
    ASSERT_EQ(cubes.size(), 3u);
    for (size_t i = 0; i < cubes.size(); ++i)
        EXPECT_LT(Distance(cubes[i], Vector3(1.0f - 0.25f * static_cast<float>(i), 2, 3)), 1e-5f) << i;
    EXPECT_EQ(overlay.CountOf(Overlay::ShapeKind::Line), 2);
}
