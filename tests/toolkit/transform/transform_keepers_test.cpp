// Keepers, syncs and layout components on real transforms, a real ray and content.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "support/test_world.h"
#include "toolkit/transform/transform_keepers.h"
#include "toolkit/transform/transform_layout.h"
#include "toolkit/transform/transform_syncs.h"

using namespace engine;

TEST(TransformKeepers, HoldTheCachedPositionAndReCacheOnEnableWhenAsked) {
    TestWorld world;
    auto& keeper = world.Spawn<KeepLocalPosition>("Held");
    keeper.MyTransform = &keeper.GetTransform();
    // The position is set before the first frame because the keeper caches it when it starts; from
    // then on a later move is overwritten within the frame.
    keeper.GetTransform().SetLocalPosition({1, 2, 3});
    world.Frame();
    keeper.GetTransform().SetLocalPosition({5, 5, 5});
    world.Frame();
    EXPECT_EQ(keeper.GetTransform().LocalPosition(), Vector3(1, 2, 3));

    // With CacheInStart off, the keeper takes its position anew when it is enabled. If it still
    // held (1, 2, 3), the next frame would write that back over the (7, 0, 0) set while it was
    // off.
    keeper.CacheInStart = false;
    keeper.SetIsEnabled(false);
    keeper.GetTransform().SetLocalPosition({7, 0, 0});
    keeper.SetIsEnabled(true);
    world.Frame();
    EXPECT_EQ(keeper.GetTransform().LocalPosition(), Vector3(7, 0, 0))
        << "a move made while disabled is kept";

    auto& custom = world.Spawn<KeepPosition>("Custom");
    custom.Transform = &custom.GetTransform();
    custom.UseCustomPosition = true;
    custom.CustomPosition = {0, 4, 0};
    custom.FreezeX = false;
    // Passing false keeps the local position, so the child's world x is shifted by the parent's 7
    // and local and world positions differ.
    custom.GetTransform().SetParent(&keeper.GetTransform(), false);
    world.Frame();
    // The move touches all three axes: x is not frozen and keeps its 2, while y and z go back to
    // the custom 4 and 0.
    custom.GetTransform().SetLocalPosition({2, 9, 9});
    world.Frame();
    EXPECT_EQ(custom.GetTransform().LocalPosition(), Vector3(2, 4, 0)) << "the custom position is local";
}

TEST(TransformKeepers, LossyScaleUndoesTheParentsScaleAndSurvivesAZeroAxis) {
    // The keeper aims at a world scale of 1, so the local scale becomes 1 / parent on each axis: 1
    // / 2 = 0.5 and 1 / 4 = 0.25. Dividing by the zero axis is avoided by leaving that axis alone.
    const struct {
        Vector3 parentScale;
        Vector3 localScale;
    } cases[] = {
        {{2, 2, 2}, {0.5f, 0.5f, 0.5f}},
        {{4, 0, 1}, {0.25f, 1, 1}},  // no scale restores a zero axis: it is left as it was
    };
    for (const auto& c : cases) {
        TestWorld world;
        GameObject& parent = world.Create("Parent");
        parent.GetTransform().SetLocalScale(c.parentScale);
        auto& keeper = world.Spawn<KeepLossyScale>("Child", &parent);
        keeper.Transform = &keeper.GetTransform();
        world.Frame();
        EXPECT_EQ(keeper.GetTransform().LocalScale(), c.localScale);
        // The change count tells a write of an equal value from no write at all, which comparing
        // the scales could not do.
        const uint32_t changes = keeper.GetTransform().ChangeCount();
        world.Frame();
        EXPECT_EQ(keeper.GetTransform().ChangeCount(), changes)
            << "nothing is written while the parent stays";
    }
}

TEST(TransformLayout, RowsCentreOnTheCentreAndSkipInactiveMembers) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Row
    components:
      - LocalSpacePositionGroupController: {_centerPositionTransform: /Centre, _transformList: [/A, /C, /D]}
  - name: Centre
    position: [1, 0, 0]
  - {name: A}
  - {name: C}
  - {name: D}
)");
    auto* row = world->FindObject("Row")->GetComponent<LocalSpacePositionGroupController>();
    GameObject& a = *world->FindObject("A");
    GameObject& c = *world->FindObject("C");
    GameObject& d = *world->FindObject("D");
    // Refresh lays the row out at once, with no frame needed. The centre is at x = 1 and
    // neighbours are 0.3 apart, so the outer two sit at 1 - 0.3 and 1 + 0.3; the tolerance covers
    // float rounding.
    row->Refresh();
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.7f, 1e-6f);
    EXPECT_NEAR(c.GetTransform().LocalPosition().x, 1.0f, 1e-6f);
    EXPECT_NEAR(d.GetTransform().LocalPosition().x, 1.3f, 1e-6f);
    // Only C stays active, and a row of one has no width, so it takes the centre's position
    // exactly.
    a.SetActive(false);
    d.SetActive(false);
    row->Refresh();
    EXPECT_EQ(c.GetTransform().LocalPosition(), Vector3(1, 0, 0)) << "one member sits on the centre";
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0.7f, 1e-6f) << "inactive ones stay";
}

TEST(TransformLayout, RayScaleTakesTheHitDistanceOrTheBareLength) {
    TestWorld world;
    auto& scaler = world.Spawn<ScaleObjectRaycastWorld>("Beam");
    scaler.CastTransform = &scaler.GetTransform();
    scaler.ScaleTransform = &scaler.GetTransform();
    scaler.CastDistanceLengthScale = 0.5f;
    scaler.CastDistanceLengthOffset = 1.0f;
    scaler.MaxCastDistance = 20.0f;
    GameObject& wall = world.Create("Wall");
    // A default box is one unit deep, so its near face is at 4.5 - 0.5 = 4, the distance the ray
    // reports.
    wall.GetTransform().SetPosition({0, 0, 4.5f});
    wall.AddComponent<BoxCollider>();
    world.RunFrames(3);
    EXPECT_NEAR(scaler.GetTransform().LocalScale().z, 3.0f, 1e-4f) << "0.5 * 4 + 1";
    EXPECT_EQ(scaler.GetTransform().LocalScale().x, 1.0f);
    world->DestroyImmediate(&wall);
    world.RunFrames(2);
    // A miss takes MaxCastDistance as it is. Scale and offset apply to a hit only; with them the
    // result would be 0.5 * 20 + 1 = 11.
    EXPECT_EQ(scaler.GetTransform().LocalScale().z, 20.0f);
}

TEST(TransformSyncs, CopyAndFollowChosenAxes) {
    TestWorld world;
    GameObject& source = world.Create("Source");
    source.GetTransform().SetPosition({1, 2, 3});
    source.GetTransform().SetRotation(Euler(0, 90, 0));
    auto& sync = world.Spawn<SyncTransformController>("Sync");
    sync.Source = &source.GetTransform();
    sync.Target = &sync.GetTransform();
    sync.SyncRotation = false;
    world.Frame();
    EXPECT_EQ(sync.GetTransform().Position(), Vector3(1, 2, 3));
    // The source is turned by 90 degrees, so an identity rotation shows that the switched-off part
    // was left alone.
    EXPECT_EQ(sync.GetTransform().Rotation(), Quaternion(1, 0, 0, 0));

    GameObject& ball = world.Create("Ball");
    ball.GetTransform().SetPosition({5, 6, 7});
    ball.AddComponent<SphereCollider>();
    auto& body = ball.AddComponent<Rigidbody>();
    // Kinematic, so that gravity does not move the ball during the frames below.
    body.SetIsKinematic(true);
    auto& follower = world.Spawn<TransformFollowRigidbody>("Follower");
    follower.MyTransform = &follower.GetTransform();
    follower.RBTarget = &body;
    follower.CurrentFollowAxes = TransformFollowRigidbody::FollowAxes::XZ;
    world.RunFrames(2);
    // The y of 6 is not followed; the follower keeps its own 0.
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(5, 0, 7));
}

TEST(TransformKeepers, RotationsAndAxesAreWrittenBackFromContent) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Turned
    rotation: [0, 30, 0]
    components: [{KeepRotation: {Transform: ., UseCustomRotation: true, CustomRotation: [0, 90, 0]}}]
  - name: Local
    rotation: [0, 30, 0]
    components: [{KeepLocalRotation: {MyTransform: .}}]
  - name: Axis
    position: [1, 2, 3]
    components: [{KeepPositionAxis: {TargetTransform: ., KeepY: false}}]
  - name: PerAxis
    position: [4, 5, 6]
    components: [{KeepLocalPositionPerAxis: {Transform: ., CachePositionInAwake: true, CacheY: false,
                                             CachedPosition: [0, 9, 0]}}]
  - name: Copier
    components: [{CopyTransformPositionAndRotation: {_transform: /Axis}}]
  - name: Late
    components: [{LateUpdateSyncTransformRotateController: {Source: /Turned, Target: ., UpdatePosition: true}}]
)");
    auto object = [&](const char* name) -> Transform& { return world->FindObject(name)->GetTransform(); };
    // No frame has run yet, so the keeper has already written its position during loading: x and z
    // come from the object, y from CachedPosition.
    EXPECT_EQ(object("PerAxis").Position(), Vector3(4, 9, 6))
        << "cached when created, the y taken as authored";
    // Position and rotation are both thrown off, so whatever a component does not hold keeps the
    // thrown value and shows in the checks, such as the y of 7 on Axis.
    for (const char* name : {"Turned", "Local", "Axis", "PerAxis"}) {
        object(name).SetPosition({7, 7, 7});
        object(name).SetRotation(Euler(0, 0, 45));
    }
    world.Frame();
    EXPECT_LT(Angle(object("Turned").Rotation(), Euler(0, 90, 0)), 0.01f);
    EXPECT_LT(Angle(object("Local").Rotation(), Euler(0, 30, 0)), 0.01f);
    EXPECT_EQ(object("Axis").Position(), Vector3(1, 7, 3));
    EXPECT_EQ(object("PerAxis").Position(), Vector3(4, 9, 6));
    // The copier reads Axis after its keeper has restored it in the same frame; read earlier, the
    // result would be (7, 7, 7).
    EXPECT_EQ(object("Copier").Position(), Vector3(1, 7, 3));
    // Likewise this follows Turned after its custom rotation is written back, not the 45 degree
    // turn given above.
    EXPECT_LT(Angle(object("Late").LocalRotation(), Euler(0, 90, 0)), 0.01f)
        << "the rotation then the position";
    // Turned holds only its rotation, so the position copied here is the thrown one.
    EXPECT_EQ(object("Late").LocalPosition(), object("Turned").LocalPosition());
}

TEST(TransformLayout, CameraScaleAndTheScreenPointOnThePlane) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Eye
    tag: MainCamera
    components: [{Camera: {_orthographicSize: 10}}]
  - name: Sized
    scale: [2, 2, 2]
    components: [{ScaleTransformByCameraOrthoSize: {TransformToScale: .}}]
  - {name: Root, position: [0, 0, 10]}
  - {name: Marker, position: [270, 480, 0]}
  - name: Placer
    components: [{ScreenPointToWorldPlanePositionController: {RootTransform: /Root, SourceRectTransform: /Marker}}]
)");
    world.Frame();
    // The authored scale of 2 is the base that gets multiplied: 2 * 10 / 20 = 1. No camera manager
    // is in this scene, so the camera tagged MainCamera is used.
    EXPECT_EQ(world->FindObject("Sized")->GetTransform().LocalScale(), Vector3(1, 1, 1)) << "10 of 20: half";
    // Marker's position is read as a screen point. The ray through it leaves the camera at the
    // origin along z and meets Root's plane at z = 10.
    const Vector3 placed = world->FindObject("Placer")->GetTransform().Position();
    EXPECT_NEAR(placed.x, 0, 1e-3f);
    EXPECT_NEAR(placed.y, 0, 1e-3f);
    EXPECT_NEAR(placed.z, 10, 1e-3f) << "the screen centre meets the plane through the root";
}

TEST(TransformLayout, CameraScaleReadsTheCameraManagersCamera) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Tagged, tag: MainCamera, components: [{Camera: {_orthographicSize: 10}}]}
  - {name: Game, components: [{Camera: {_orthographicSize: 40}}]}
  - {name: Rig, components: [{CameraManager: {Camera: /Game}}]}
  - name: Sized
    components: [{ScaleTransformByCameraOrthoSize: {TransformToScale: ., ReferenceOrthoSizeForDefaultScale: 20}}]
)");
    world.Frame();
    // The manager's camera gives 40 / 20 = 2. The tagged camera would give 10 / 20 = 0.5, so the
    // result tells which of the two was read.
    EXPECT_EQ(world->FindObject("Sized")->GetTransform().LocalScale(), Vector3(2, 2, 2));
}
