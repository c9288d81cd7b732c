// The object pool: reuse oldest first, names as keys, placement, notifications and the level-clear return.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/pool/pool.h"
#include "engine/content/content.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Counts the pool's notifications. The tests never call the three handlers themselves, so a count
// rises only when the pool reaches them through the operations registered below.
class PoolProbe : public Component {
public:
    static void Describe(Type<PoolProbe>& type);
    void OnSpawned() { ++spawned; }
    void OnDespawned() { ++despawned; }
    void OnDespawnedSilent() { ++silent; }
    int spawned = 0;
    int despawned = 0;
    int silent = 0;
};

DESCRIBE(PoolProbe, Component) { OPERATIONS(OnSpawned, OnDespawned, OnDespawnedSilent); }

// The name written here, "Piece", matters: the pool files returned instances by name, and tests
// below create or rename objects to match it.
GameObject& Template(TestWorld& world) {
    world.WriteFile("tests/piece.yaml", "name: Piece\ncomponents: [PoolProbe]\nchildren: [{name: Inner}]\n");
    return *world->GetContent().Template("tests/piece.yaml");
}

}  // namespace

// Returned instances queue up first in, first out. Here b goes back before a, so the next spawn
// gives b, the one after gives a, and a third finds the queue empty.
TEST(Pool, ReusesTheOldestReturnedInstance) {
    TestWorld world;
    GameObject& piece = Template(world);
    Pool& pool = *Pool::Instance();
    EXPECT_EQ(pool.GetGameObject().Name(), "Pool") << "made when the scene has none";
    Transform* a = pool.Spawn(piece.GetTransform());
    Transform* b = pool.Spawn(piece.GetTransform());
    ASSERT_NE(a, b);
    EXPECT_EQ(a->Name(), "Piece");
    EXPECT_EQ(a->Parent(), pool.MyTransform());
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetGameObject().GetComponent<PoolProbe>()->spawned, 1);
    // The last argument picks the notification: true calls OnDespawned, as for b, and false calls
    // OnDespawnedSilent, as for a.
    pool.Despawn(*b, true, true);
    pool.Despawn(*a, true, false);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(b->GetGameObject().GetComponent<PoolProbe>()->despawned, 1);
    EXPECT_EQ(a->GetGameObject().GetComponent<PoolProbe>()->silent, 1);
    // A second return of one instance is ignored, so it is never handed out twice.
    pool.Despawn(*b, true, true);
    EXPECT_EQ(b->GetGameObject().GetComponent<PoolProbe>()->despawned, 1);
    EXPECT_EQ(pool.Spawn(piece.GetTransform()), b);
    EXPECT_EQ(pool.Spawn(piece.GetTransform()), a);
    // Both returned instances are out again, so the pool has to come up with another one instead
    // of handing out b a second time.
    EXPECT_NE(pool.Spawn(piece.GetTransform()), b);
}

// The pool does not remember which template an instance came from. A copy of Piece renamed to
// "Other" is queued as "Other" and then answers a spawn of the other template, so renaming a
// spawned object changes what it is reused for.
TEST(Pool, KeysInstancesByTheirCurrentName) {
    TestWorld world;
    GameObject& piece = Template(world);
    world.WriteFile("tests/other.yaml", "name: Other\n");
    GameObject& other = *world->GetContent().Template("tests/other.yaml");
    Pool& pool = *Pool::Instance();
    Transform* a = pool.Spawn(piece.GetTransform());
    a->GetGameObject().SetName("Other");
    pool.Despawn(*a, true, true);
    EXPECT_EQ(pool.Spawn(other.GetTransform()), a);
    EXPECT_EQ(a->Name(), "Other");
    // One never spawned by the pool is queued under its name too.
    GameObject& stray = world.Create("Piece");
    pool.Despawn(stray.GetTransform(), false, true);
    EXPECT_EQ(pool.Spawn(piece.GetTransform()), &stray.GetTransform());
}

// The same parent is passed both times, but it is used only when the last argument is true.
// Otherwise the instance ends up with no parent at all, not even the pool. Position and activation
// are the same either way.
TEST(Pool, PlacesWithOrWithoutReparenting) {
    for (const bool useTransform : {true, false}) {
        SCOPED_TRACE(useTransform);
        TestWorld world;
        GameObject& piece = Template(world);
        Pool& pool = *Pool::Instance();
        GameObject& holder = world.Create("Holder");
        Transform* instance = pool.Spawn(piece.GetTransform(), Vector3(1, 2, 3), Quaternion(1, 0, 0, 0),
                                         &holder.GetTransform(), useTransform);
        EXPECT_EQ(instance->Parent(), useTransform ? &holder.GetTransform() : nullptr);
        EXPECT_EQ(instance->Position(), Vector3(1, 2, 3));
        EXPECT_TRUE(instance->GetGameObject().ActiveSelf());
    }
}

TEST(Pool, SkipsDestroyedInstancesAndKeepsTheTemplatesState) {
    TestWorld world;
    GameObject& piece = Template(world);
    // The template is switched off before any copy is made, so each spawn below has to produce an
    // active copy without leaving the template active.
    piece.SetActive(false);
    Pool& pool = *Pool::Instance();
    pool.SpawnToDespawned(piece.GetTransform(), 1);
    EXPECT_FALSE(piece.ActiveSelf()) << "an inactive template stays inactive";
    Transform* first = pool.Spawn(piece.GetTransform());
    EXPECT_EQ(first->Parent(), pool.MyTransform()) << "the pre-made copy is handed out";
    pool.Despawn(*first, true, true);
    // The destroyed object is still queued under "Piece". The frame lets the destruction finish,
    // so the next spawn dequeues a dead entry, logs the error and goes on to return a live
    // instance rather than null.
    Destroy(first->GetGameObject());
    world.Frame();
    world.ExpectError("Error: Null instance dequeued for prefab Piece");
    Transform* next = pool.Spawn(piece.GetTransform());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetGameObject().ActiveSelf());
    EXPECT_FALSE(piece.ActiveSelf());
    // The last argument asks for an inactive copy, and the template's own state is again left
    // alone.
    GameObject& copy = pool.SpawnUnpooled(piece, Vector3(0, 5, 0), nullptr, false);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_FALSE(piece.ActiveSelf());
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(0, 5, 0));
    // An instance the pool does not know is simply destroyed.
    GameObject& stranger = world.Create("Stranger");
    pool.DestroyInstance(stranger.GetTransform());
    world.Frame();
    EXPECT_EQ(world->FindObject("Stranger"), nullptr);
}

// A pool in the scene is preferred to a made one, and the object's name tells them apart. Once it
// is destroyed the old pointer is dead, so Instance has to be asked again and makes a new pool.
TEST(Pool, AScenePoolIsUsedAndForgottenWhenDestroyed) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: MyPool, components: [Pool]}\n");
    Pool* pool = Pool::Instance();
    EXPECT_EQ(pool->GetGameObject().Name(), "MyPool");
    Destroy(pool->GetGameObject());
    world.Frame();
    EXPECT_EQ(Pool::Instance()->GetGameObject().Name(), "Pool");
}

TEST(Pool, ClearedLevelsReturnTheirPieces) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("", "", "Menu", R"(  - {name: Active, components: [OnUnsetupDespawnToPool]}
  - {name: Inactive, active: false, components: [OnUnsetupDespawnToPool]}
  - {name: Doomed, components: [OnUnsetupDespawnToPool]}
)"));
    GameplayManager& manager = *GameplayManager::Instance();
    // Doomed is gone before the level is cleared, so the clearing must cope with a component that
    // no longer exists.
    Destroy(world->FindObject("Doomed"));
    world.Frame();
    // The level is set up and then left for the menu, and the pieces are looked for in the pool
    // only after both steps.
    manager.GoToSetup();
    manager.GoToMenu();
    Pool& pool = *Pool::Instance();
    // The size is asserted, not just expected, because the next lines index the first child.
    ASSERT_EQ(pool.MyTransform()->Children().size(), 1u) << "only the active one returns";
    EXPECT_EQ(pool.MyTransform()->Children()[0]->Name(), "Active");
    EXPECT_FALSE(pool.MyTransform()->Children()[0]->GetGameObject().ActiveSelf());
}
