// Relays of contacts, triggers and visibility: filters, first contacts, receivers and destruction.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/progression/score_bridge.h"
#include "core/progression/score_manager.h"
#include "core/services/scene_tags.h"
#include "effects/relays/collision_relays.h"
#include "effects/relays/on_destroy_instantiate.h"
#include "effects/relays/on_disable_refresh_score.h"
#include "effects/relays/trigger_change_health_effect.h"
#include "effects/relays/trigger_relays.h"
#include "engine/content/layer_mask.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/world/scene_renderer.h"
#include "support/test_world.h"
#include "toolkit/health/health_entity_controller.h"
#include "toolkit/spawning/despawnable.h"

using namespace engine;

// Hears everything the dispatch relays hand on.
class RelayReceiver : public Component,
                      public ICollisionDispatchReceiver,
                      public ITriggerEnterDispatchReceiver,
                      public IVisibleChangeDispatchReceiver,
                      public ICustomDestroy,
                      public IDespawnable {
public:
    static void Describe(Type<RelayReceiver>& type);
    // Stores the other object's name as a string, so the log can still be compared once that
    // object is gone.
    void ProcessCollision(const Contact& collision) override {
        collisions.push_back(collision.other->GetGameObject().Name());
    }
    void ProcessTriggerEnter(Collider& collider) override {
        triggers.push_back(collider.GetGameObject().Name());
    }
    void VisibleChanged(bool value) override { visible.push_back(value); }
    // Only notes the flag and destroys nothing, so the receiver outlives the call and a second
    // call would show up as a second entry.
    void CustomDestroy(bool isSilentDestroy) override { destroys.push_back(isSilentDestroy); }
    // The action handed over is dropped: a despawn is merely counted here, and the object stays in
    // the world for the checks that follow.
    void Setup(DespawnAction) override {}
    void ExecuteDespawn() override { ++despawns; }
    int despawns = 0;
    std::vector<std::string> collisions, triggers;
    std::vector<bool> visible, destroys;
};

DESCRIBE(RelayReceiver, Component) {}

namespace {

// The box is one unit high and centred at y = -0.5, which puts its top face at y = 0. Contact
// points are checked against that height. It has no rigidbody, so landing balls cannot push it
// away.
GameObject& Floor(TestWorld& world) {
    GameObject& floor = world.Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.GetTransform().SetLocalScale({20, 1, 20});
    floor.AddComponent<BoxCollider>();
    return floor;
}

// The centre starts at y = 0.5 with a radius of 0.25, so the ball hangs 0.25 above the floor's
// top. It must not touch at creation: the tests rely on a fall that ends in a fresh contact.
// Different x values keep several balls from hitting each other.
GameObject& Ball(TestWorld& world, const char* name, float x, int layer = 0) {
    GameObject& ball = world.Create(name);
    ball.SetLayer(layer);
    ball.GetTransform().SetPosition({x, 0.5f, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    ball.AddComponent<Rigidbody>();
    return ball;
}

}  // namespace

// Both filters have to pass. Each of the first two balls fails exactly one of them, so a relay
// that ignored either filter, or joined them with "or", would raise too early.
TEST(OnCollisionEnterSceneEvent, FilteredContactsRaiseNothingAndTheFirstAcceptedCountsFirst) {
    TestWorld world;
    auto& relay = Floor(world).AddComponent<OnCollisionEnterSceneEvent>();
    relay.UseLayerMaskFilter = true;
    relay.LayerMaskFilter = LayerMask::Of({3});
    relay.UseCustomIDFilter = true;
    relay.CustomIDList = {"Hero"};
    // The counters are read through a pointer at each check, so the same two show the running
    // totals throughout the test. They are attached before any ball exists, so no contact is
    // missed.
    const auto first = Count(relay.OnFirstCollisionEnterEvent);
    const auto every = Count(relay.OnCollisionEnterEvent);
    std::vector<Vector3> points;
    relay.OnFirstCollisionEnterPositionEvent.AddListener(nullptr, [&](Vector3 p) { points.push_back(p); });
    // Two listeners write into one list, which makes the order between the two events visible and
    // not just their number.
    std::vector<std::string> order;
    relay.OnCollisionEnterPositionEvent.AddListener(nullptr, [&](Vector3) { order.push_back("position"); });
    relay.OnCollisionEnterEventCollision.AddListener(
        nullptr, [&](Contact c) { order.push_back("collision " + c.other->GetGameObject().Name()); });

    // This ball is on the accepted layer but carries no ID. The next one has the right ID, on
    // itself and on a child, but sits on layer 0.
    Ball(world, "Stranger", -4, 3);
    GameObject& wrongLayer = Ball(world, "Wrong layer", -2, 0);
    world.Create("Tag", &wrongLayer).AddComponent<CustomID>().ID = "Hero";
    wrongLayer.AddComponent<CustomID>().ID = "Hero";
    world.RunSeconds(1);
    EXPECT_EQ(*first + *every, 0);

    // The ID sits on the parent, not on the ball that touches, so this contact passes only if the
    // relay also looks above the colliding object. The rig stays at the origin, which leaves the
    // ball at x = 2.
    GameObject& hero = world.Create("Hero rig");
    hero.AddComponent<CustomID>().ID = "Hero";
    GameObject& ball = Ball(world, "Hero", 2, 3);
    ball.GetTransform().SetParent(&hero.GetTransform());
    world.RunSeconds(1);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*every, 1);
    // Stops the test here on a wrong count, because the next lines index the first point.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].y, 0.0f, 0.05f);
    EXPECT_NEAR(points[0].x, 2.0f, 0.05f);
    // Checked before the second landing, which would append another pair. The rejected balls left
    // no entry either.
    EXPECT_EQ(order, (std::vector<std::string>{"position", "collision Hero"}));

    // Lifting the ball clear of the floor ends the contact, so its next landing is a new entry and
    // not a continued touch. The plain event then counts 2 while the first-contact event stays at
    // 1.
    ball.GetTransform().SetPosition({2, 2, 0});
    world.RunSeconds(1);
    EXPECT_EQ(*first, 1) << "once a life";
    EXPECT_EQ(*every, 2);
}

TEST(OnCollisionDestroy, EveryContactBeforeTheEndRaisesAndTheObjectGoesAFrameLater) {
    TestWorld world;
    GameObject& floor = Floor(world);
    auto& relay = floor.AddComponent<OnCollisionDestroy>();
    const auto before = Count(relay.OnBeforeDestroy);
    Ball(world, "A", -1);
    Ball(world, "B", 1);
    // Stops at the first frame that reports a contact, so the floor can be looked at before it
    // goes. The limit of 120 frames turns a contact that never comes into a failed check instead
    // of an endless loop.
    for (int i = 0; i < 120 && *before == 0; ++i) world.Frame();
    EXPECT_EQ(*before, 2) << "both balls land in the same step";
    // The reference turns false once its object is destroyed, so it can be asked after the floor
    // is gone, when the plain reference must no longer be used. Here it still holds: the contact
    // has only scheduled the destruction.
    const Ref<GameObject> kept = &floor;
    EXPECT_TRUE(kept);
    world.RunFrames(2);
    EXPECT_FALSE(kept);
}

TEST(DispatchRelays, HandContactsAndEntriesToTheReceiverAbove) {
    TestWorld world;
    GameObject& floor = Floor(world);
    auto& receiver = floor.AddComponent<RelayReceiver>();
    GameObject& child = world.Create("Relays", &floor);
    // This relay sits on a child that has no receiver of its own, so it has to find the one on the
    // parent. It passes on entries only, and the floor's own relay below passes on stays only.
    auto& enterOnly = child.AddComponent<OnCollisionEnterStayDispatch>();
    enterOnly.InvokeStay = false;
    floor.AddComponent<OnCollisionEnterStayDispatch>().InvokeEnter = false;
    EXPECT_EQ(enterOnly.Receiver(), &receiver);
    Ball(world, "Ball", 0);
    world.RunSeconds(1);
    // A ball that lands and rests gives few entries, so a longer list can only come from stays
    // being repeated.
    ASSERT_GT(receiver.collisions.size(), 3u) << "stays from the floor's own relay, each step";
    EXPECT_EQ(std::count(receiver.collisions.begin(), receiver.collisions.end(), "Ball"),
              static_cast<long>(receiver.collisions.size()));

    // The zone has no receiver yet. Each of the three relays looks for one when it is added, finds
    // none and switches itself off.
    GameObject& zone = world.Create("Zone");
    zone.GetTransform().SetPosition({5, 5, 0});
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& lonely = zone.AddComponent<OnTriggerEnterDispatch>();
    auto& lonelySight = zone.AddComponent<OnVisibleChangeDispatch>();
    auto& lonelyContacts = zone.AddComponent<OnCollisionEnterStayDispatch>();
    EXPECT_FALSE(lonely.IsEnabled());
    EXPECT_FALSE(lonelySight.IsEnabled());
    EXPECT_FALSE(lonelyContacts.IsEnabled());

    zone.AddComponent<RelayReceiver>();
    // Adding the receiver does not wake the relay by itself; the search is repeated on enabling.
    // The other two relays are left off.
    lonely.SetIsEnabled(true);
    EXPECT_TRUE(lonely.IsEnabled()) << "a receiver added later is found at the next enabling";
    auto& entry = *zone.GetComponent<RelayReceiver>();
    GameObject& walker = world.Create("Walker");
    walker.GetTransform().SetPosition({10, 10, 10});
    walker.AddComponent<BoxCollider>();
    walker.AddComponent<Rigidbody>().SetIsKinematic(true);
    // Lets physics see the walker outside the zone first, so that the move to (5, 5, 0) counts as
    // an entry.
    world.RunFrames(3);
    walker.GetTransform().SetPosition({5, 5, 0});
    world.RunFrames(3);
    // One name only, although the walker stays inside for three frames: staying is not passed on.
    EXPECT_EQ(entry.triggers, std::vector<std::string>{"Walker"});
}

TEST(TriggerRelays, RaiseOnEntryAndExitThroughTheirFiltersAndDestroyTheirOwnWay) {
    TestWorld world;
    GameObject& zone = world.Create("Zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& enter = zone.AddComponent<OnTriggerEnterSceneEvent>();
    auto& exit = zone.AddComponent<OnTriggerExitSceneEvent>();
    // Both relays accept layer 4 alone, while the controller added next gets no filter and serves
    // as the comparison.
    enter.UseLayerMaskFilter = exit.UseLayerMaskFilter = true;
    enter.LayerMaskFilter = exit.LayerMaskFilter = LayerMask::Of({4});
    auto& both = zone.AddComponent<TriggerEnterExitController>();
    zone.AddComponent<OnTrigger3DCustomDestroy>();
    const auto entered = Count(enter.OnTriggerEnterEvent);
    const auto exited = Count(exit.OnTriggerExitEvent);
    std::vector<std::string> heard;
    enter.OnTriggerEnterColliderEvent.AddListener(
        nullptr, [&](Collider* c) { heard.push_back("enter " + c->GetGameObject().Name()); });
    exit.OnTriggerExitColliderEvent.AddListener(
        nullptr, [&](Collider* c) { heard.push_back("exit " + c->GetGameObject().Name()); });
    int anyEnter = 0, anyExit = 0;
    both.OnTriggerEnterEvent.AddListener(nullptr, [&](Collider*) { ++anyEnter; });
    both.OnTriggerExitEvent.AddListener(nullptr, [&](Collider*) { ++anyExit; });

    // Takes a body from outside to inside and out again, with three frames at each stop so that
    // physics notices every change. The body is a child of an empty rig, and the rig is returned
    // so that a receiver can be put on the parent later.
    const auto pass = [&](const char* name, int layer) -> GameObject& {
        GameObject& rig = world.Create(std::string(name) + " rig");
        GameObject& body = world.Create(name, &rig);
        body.SetLayer(layer);
        body.GetTransform().SetPosition({10, 10, 10});
        body.AddComponent<BoxCollider>();
        body.AddComponent<Rigidbody>().SetIsKinematic(true);
        world.RunFrames(3);
        body.GetTransform().SetPosition({0, 0, 0});
        world.RunFrames(3);
        body.GetTransform().SetPosition({10, 10, 10});
        world.RunFrames(3);
        return rig;
    };
    // The body on layer 0 is turned away by both filtered relays but still counted by the
    // controller, hence 1 and 1 against 2 and 2.
    pass("Other", 0);
    GameObject& rig = pass("Runner", 4);
    EXPECT_EQ(*entered, 1);
    EXPECT_EQ(*exited, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Runner", "exit Runner"}));
    EXPECT_EQ(anyEnter, 2) << "unfiltered";
    EXPECT_EQ(anyExit, 2);

    // The receiver is added only now, so the two earlier passes found nothing to destroy. The
    // runner, child 0 of the rig, is then put back into the zone, and that single entry must give
    // a single call.
    auto& destroy = rig.AddComponent<RelayReceiver>();
    rig.GetTransform().Child(0)->SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(destroy.destroys, std::vector<bool>{false}) << "on the entering object's parent, not silent";
}

TEST(OnVisibleChangeDispatch, TellsTheReceiverWhenTheRendererComesIntoAndLeavesView) {
    TestWorld world;
    world.Spawn<Camera>("Camera");
    GameObject& cube = world.Create("Cube");
    cube.AddComponent<MeshFilter>().SetMesh(world->CreateAsset<Mesh>(Primitives::Box()));
    cube.AddComponent<MeshRenderer>().SetMaterial(world->CreateAsset<Material>(LoadShader("lit")));
    cube.GetTransform().SetPosition({0, 0, 10});
    auto& receiver = cube.AddComponent<RelayReceiver>();
    cube.AddComponent<OnVisibleChangeDispatch>();
    const auto renderer = Renderer::CreateNull();
    // Visibility is settled by drawing, so a world frame alone is not enough: the scene must also
    // be rendered, here with a renderer that needs no screen.
    const auto frame = [&] {
        world.Frame();
        world->Service<SceneRenderer>()->Render(*renderer);
    };
    frame();
    cube.GetTransform().SetPosition({0, 0, -10});
    // The cube is now behind the camera. Two frames are drawn so that the change can arrive, and
    // the exact list also shows that it is told once and not on each frame.
    frame();
    frame();
    EXPECT_EQ(receiver.visible, (std::vector<bool>{true, false}));
}

TEST(OnDestroyInstantiate, LeavesACopyWhenDestroyedInPlayButNotAtQuit) {
    TestWorld world;
    world.WriteFile("tests/smoke.yaml", "name: Smoke\n");
    const char* crate =
        "name: Crate\nposition: [1, 2, 3]\nrotation: [0, 45, 0]\ncomponents:\n  - OnDestroyInstantiate: "
        "{Prefab: tests/smoke.yaml}\n";
    Destroy(&world.InstantiateYaml(crate));
    // Destruction takes effect during the frame, so the copy can be looked for only after it.
    world.Frame();
    GameObject* smoke = world->FindObject("Smoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->GetTransform().Position(), Vector3(1, 2, 3));
    // The copy takes the crate's position but not its 45 degree turn: the expected quaternion,
    // written w first, is the identity.
    EXPECT_EQ(smoke->GetTransform().Rotation(), Quaternion(1, 0, 0, 0));
    // Removes the first copy, so that one found at the end could only come from the shutdown.
    Destroy(smoke);
    world.Frame();

    world.InstantiateYaml(crate);
    world->Shutdown();
    EXPECT_EQ(world->FindObject("Smoke"), nullptr);
}

namespace {

// A kinematic body that walks from afar into the trigger at the origin and back out.
GameObject& Walker(TestWorld& world, const char* name, GameObject* parent = nullptr) {
    // Only sets the body down far away and lets three frames pass, so that physics knows it is
    // outside; WalkThrough does the moving.
    GameObject& body = world.Create(name, parent);
    body.GetTransform().SetPosition({10, 10, 10});
    body.AddComponent<BoxCollider>();
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    world.RunFrames(3);
    return body;
}

// Ends where Walker put the body, so the same body can be sent through again and each pass gives
// one entry and one exit.
void WalkThrough(TestWorld& world, GameObject& body) {
    body.GetTransform().SetPosition({0, 0, 0});
    world.RunFrames(3);
    body.GetTransform().SetPosition({10, 10, 10});
    world.RunFrames(3);
}

// The controller and the tag belong to the rig, while the collider belongs to its child, so an
// effect must look above the collider for both. The doubled braces come out of the formatting as
// single ones.
HealthEntityController& Entity(TestWorld& world, const char* name, const char* tag = "Untagged") {
    GameObject& rig = world.InstantiateYaml(fmt::format(
        "name: {}\ntag: {}\ncomponents: [{{HealthEntityController: {{_initialHealth: 5}}}}]\n", name, tag));
    Walker(world, "Body", &rig);
    return *rig.GetComponent<HealthEntityController>();
}

}  // namespace

TEST(TriggerChangeHealthEffect, ChangesTheFirstComerOnceOrEachEntityOnce) {
    // Both entities start at 5. By default A takes the only change: 4 and 5. With the limit lifted
    // B is changed too, but A's second walk does nothing, so A ends at 4 and not 3. With the tag
    // only B qualifies. In the last case A drops by 2 to 3 and the zone is gone before B arrives.
    const struct {
        const char* fields;
        float a, b;  // health of the two entities after A, B, A have walked through
        bool destroyed;
    } cases[] = {
        {"{_healthChange: -1}", 4, 5, false},
        {"{_healthChange: -1, _canOnlyBeTriggeredOnce: false}", 4, 4, false},
        {"{_healthChange: -1, _canOnlyBeTriggeredOnce: false, _triggerColliderShouldHaveTag: true, _tag: "
         "Player}",
         5, 4, false},
        {"{_healthChange: -2, _canDestroy: true}", 3, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        GameObject& zone =
            world.InstantiateYaml(fmt::format("name: Spikes\ncomponents:\n  - BoxCollider: {{_isTrigger: "
                                              "true}}\n  - TriggerChangeHealthEffect: {}\n",
                                              c.fields));
        const auto changes = Count(zone.GetComponent<TriggerChangeHealthEffect>()->OnHealthChange);
        // In the last case the zone is destroyed during the walks, so its end is read through this
        // reference and the plain one is not touched again.
        const Ref<GameObject> spikes = &zone;
        HealthEntityController& a = Entity(world, "A");
        HealthEntityController& b = Entity(world, "B", "Player");
        WalkThrough(world, a.GetTransform().Child(0)->GetGameObject());
        WalkThrough(world, b.GetTransform().Child(0)->GetGameObject());
        WalkThrough(world, a.GetTransform().Child(0)->GetGameObject());
        EXPECT_EQ(a.CurrentHealth(), c.a);
        EXPECT_EQ(b.CurrentHealth(), c.b);
        // No entity is changed twice, so the number of events equals the number of entities below
        // 5. For 4 and 5 that is 1 + 0 = 1.
        EXPECT_EQ(*changes, (5 - c.a > 0) + (5 - c.b > 0));
        EXPECT_EQ(!spikes, c.destroyed);
    }
}

TEST(OnTriggerEnterDespawnDespawnable, HandsWhateverEntersBackToItsSpawner) {
    TestWorld world;
    GameObject& zone = world.Create("Sink");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    zone.AddComponent<OnTriggerEnterDespawnDespawnable>();
    GameObject& rig = world.Create("Coin");
    auto& coin = rig.AddComponent<RelayReceiver>();
    // The body belongs to the coin, so the despawn has to be found on its parent. The stranger has
    // no parent and nothing to despawn, and passes without adding to the count.
    WalkThrough(world, Walker(world, "Body", &rig));
    WalkThrough(world, Walker(world, "Stranger"));
    EXPECT_EQ(coin.despawns, 1);
}

TEST(OnDisableRefreshScore, StepsTheShownScoreWhenItsObjectIsDestroyed) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(
        GameRigYaml("", "", "Menu", "  - {name: Score, components: [ScoreManager, ScoreBridge]}\n"));
    world.Frame();
    ScoreManager& score = *ScoreManager::Instance();
    // The real score is 3 and the shown one 0, so a single step to 1 can be told apart from a jump
    // to the full score.
    score.SetCurrentScore(3);
    score.SetDisplayScore(0);
    GameObject& piece = world.Create("Piece");
    piece.AddComponent<OnDisableRefreshScore>();
    // Deactivating first separates the two causes: the piece is already inactive when destroyed,
    // so the later step is owed to the destruction.
    piece.SetActive(false);
    EXPECT_EQ(score.DisplayScore, 0) << "disabling alone does nothing";
    Destroy(&piece);
    world.Frame();
    EXPECT_EQ(score.DisplayScore, 1);
}
