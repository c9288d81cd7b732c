#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_edible_object_controller.h"
#include "minigames/fennow/fennow_rig.h"

using namespace engine;
using SharkState = FennowPlayerMainController::GameStateType;

namespace {

// The thing of the first piece laid on the track.
FennowEdibleObjectController& Piece() { return *FindFirst<FennowEdibleObjectController>(); }

float Pitch(const Transform& t) {
    float x = EulerAngles(t.LocalRotation()).x;
    return x > 180.0f ? x - 360.0f : x;
}

}  // namespace

TEST(FennowEating, ABiteLiftsAndPitchesTheMouthForItsDurationOnce) {
    TestWorld world;
    FennowRig rig = StartFennowLevel(world, {.lane = "_;_;_;_;_", .eating = "_customEventTime: 0.5"});
    FennowEatingController& eating = rig.Eating();
    const auto started = Count(eating.OnStartEating);
    const auto stopped = Count(eating.OnStopEating);
    const auto custom = Count(eating.CustomEvent);
    Transform& lift = *rig.Body().Find("Lift");
    Transform& pitch = *rig.Body().Find("Lift/Pitch");
    eating.EatJump();
    EXPECT_TRUE(eating.IsEating());
    EXPECT_EQ(*started, 1);
    world.RunSeconds(0.5f);
    // Halfway the ease-in-out profile is at its middle: 0.125 up, 15 degrees nose up.
    EXPECT_NEAR(lift.LocalPosition().y, 0.125f, 0.01f);
    EXPECT_NEAR(Pitch(pitch), -15.0f, 1.0f);
    eating.EatJump();  // ignored while biting
    world.RunSeconds(0.45f);
    EXPECT_TRUE(eating.IsEating());
    EXPECT_EQ(*custom, 1);
    world.RunSeconds(0.1f);
    EXPECT_FALSE(eating.IsEating());
    EXPECT_EQ(*started, 1);
    EXPECT_EQ(*stopped, 1);
    EXPECT_EQ(*custom, 1);
    EXPECT_NEAR(lift.LocalPosition().y, 0.25f, 1e-4f);
    EXPECT_NEAR(Pitch(pitch), -30.0f, 0.01f);
}

TEST(FennowEating, AnObstacleKillsUnlessTheSharkBitesIntoIt) {
    for (const bool biting : {false, true}) {
        SCOPED_TRACE(biting ? "biting" : "not biting");
        TestWorld world;
        // The obstacle's front is at z 3.75; the shark's nose at z 0.6 + its run.
        FennowRig rig = StartFennowLevel(world, {.lane = "_;o;_;_", .eating = "_eatDuration: 2"});
        FennowEdibleObjectController& obstacle = Piece();
        Ref<GameObject> object = &obstacle.GetGameObject();
        const auto destroyedUneaten = Count(obstacle.OnDestroyWithoutBeingEaten);
        const auto eaten = Count(obstacle.OnEat);
        float value = 0;
        rig.Eating().OnEat.AddListener(nullptr, [&](float v) { value += v; });
        if (biting) {
            RunUntilZ(world, rig, 1.5f);
            rig.Eating().EatJump();
        }
        RunUntilZ(world, rig, 5.0f, 2.0f);
        world.Frame();
        EXPECT_FALSE(object);
        EXPECT_EQ(*destroyedUneaten, biting ? 0 : 1);
        EXPECT_EQ(*eaten, biting ? 1 : 0);
        EXPECT_FLOAT_EQ(value, biting ? 2.0f : 0.0f);
        EXPECT_EQ(rig.Growth().CurrentEdibleCount(), biting ? 2.0f : 0.0f);
        EXPECT_EQ(rig.Player().CurrentGameState(), biting ? SharkState::Running : SharkState::Lose);
        // The bar shows the count and hides with the loss.
        GameObject& bar = rig.Body().Find("Bar")->GetGameObject();
        EXPECT_EQ(bar.GetComponent<RichText>()->GetText(), biting ? "2 / 5" : "0 / 5");
        EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->Value(), biting ? 0.4f : 0.0f);
        EXPECT_EQ(bar.GetComponent<Canvas>()->IsEnabled(), biting);
    }
}

TEST(FennowEating, AnAttackerKillsHalfASecondAfterTheTouchUnlessTheSharkBitesThen) {
    const struct {
        const char* name;
        float speed;
        float biteAtZ;  // < 0: no bite
        bool dies, eaten;
        int damage;
    } cases[] = {
        // The attacker spans z 6.5 to 9.5, so contact begins at z 5.6 and lasts over a second at speed 3,
        // about 0.35 s at 12.
        {"a lasting touch", 3, -1, true, false, 1},
        {"a short touch", 12, -1, false, false, 1},
        {"a bite begun in contact", 3, 6.0f, false, false, 1},
        {"a bite begun before the touch", 3, 4.5f, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        FennowRig rig =
            StartFennowLevel(world, {.lane = "_;_;a;_;_;_", .eating = "_eatDuration: 1.5", .speed = c.speed});
        FennowEdibleObjectController& attacker = Piece();
        Ref<GameObject> object = &attacker.GetGameObject();
        const auto damageStart = Count(attacker.OnDamageStart);
        const auto damage = Count(attacker.OnDamage);
        for (int frame = 0; frame < 60 * 6 && rig.Player().CurrentGameState() == SharkState::Running &&
                            rig.Movement().PositionZ() < 16.0f;
             ++frame) {
            if (c.biteAtZ >= 0 && !rig.Eating().IsEating() && rig.Movement().PositionZ() >= c.biteAtZ &&
                rig.Movement().PositionZ() < c.biteAtZ + 0.2f)
                rig.Eating().EatJump();
            world.Frame();
        }
        world.RunSeconds(1.0f);
        EXPECT_EQ(rig.Player().CurrentGameState() == SharkState::Lose, c.dies);
        EXPECT_EQ(!object, c.eaten);
        EXPECT_EQ(*damageStart, 1);  // the timer starts at every first touch, even an eating one
        EXPECT_EQ(*damage, c.damage);
    }
}

TEST(FennowEating, AThingInContactWhenTheBiteStartsIsNotEatenAndAnEatenPersonHearsNoMoreBites) {
    TestWorld world;
    // The person is 0.5 long and stays when eaten; the shark passes it slowly.
    FennowRig rig =
        StartFennowLevel(world, {.lane = "_;p;_;_;_;_", .eating = "_eatDuration: 0.3", .speed = 1});
    FennowEdibleObjectController& person = Piece();
    const auto fin = Count(person.OnTouchWithFin);
    const auto beingEaten = Count(person.OnStartBeingEating);
    const auto stopped = Count(person.OnStopBeingEaten);
    RunUntilZ(world, rig, 3.3f);  // the nose is inside the person
    EXPECT_EQ(*fin, 1);
    rig.Eating().EatJump();
    EXPECT_EQ(*beingEaten, 1);  // it is in contact, and told so
    world.RunSeconds(0.5f);
    EXPECT_EQ(*stopped, 1);
    EXPECT_FALSE(person.IsEaten());

    // Back off and come in again biting: now it is eaten, and stays.
    TestWorld second;
    FennowRig rig2 =
        StartFennowLevel(second, {.lane = "_;p;_;_;_;_", .eating = "_eatDuration: 3", .speed = 1});
    FennowEdibleObjectController& person2 = Piece();
    const auto start2 = Count(person2.OnStartBeingEating);
    const auto stop2 = Count(person2.OnStopBeingEaten);
    const auto eaten2 = Count(person2.OnEat);
    RunUntilZ(second, rig2, 2.0f);
    rig2.Eating().EatJump();
    RunUntilZ(second, rig2, 3.5f);
    EXPECT_TRUE(person2.IsEaten());
    EXPECT_EQ(*eaten2, 1);
    second.RunSeconds(2.0f);  // the bite ends while the person is still in contact
    EXPECT_FALSE(rig2.Eating().IsEating());
    rig2.Eating().EatJump();  // a new bite still touching it
    second.RunSeconds(3.5f);
    EXPECT_EQ(*start2, 0);
    EXPECT_EQ(*stop2, 0);
    EXPECT_EQ(*eaten2, 1);
    EXPECT_EQ(rig2.Growth().CurrentEdibleCount(), 1.0f);
}

TEST(FennowEating, AutomaticBitingStartsOnAHarmlessTouchWithoutEatingIt) {
    TestWorld world;
    FennowRig rig =
        StartFennowLevel(world, {.lane = "_;e;_;_", .eating = "_isJumpAutomatic: true", .speed = 4});
    FennowEdibleObjectController& prop = Piece();
    const auto fin = Count(prop.OnTouchWithFin);
    const auto eaten = Count(prop.OnEat);
    RunUntilZ(world, rig, 3.5f);
    EXPECT_EQ(*fin, 1);
    EXPECT_TRUE(rig.Eating().IsEating());
    EXPECT_EQ(*eaten, 0);
    EXPECT_FALSE(prop.IsEaten());
}

// The loss screen names what killed the shark: a rock, a reef's stones, which a bite leaves standing, or a
// crab's nip; a death that no thing caused is told as a rock's. One line shows, and a new level hides it.
TEST(FennowEating, TheLossNamesWhatKilledTheShark) {
    const struct {
        const char* lane;
        const char* shown;
    } cases[] = {{"_;o;_;_", "Rock"}, {"_;r;_;_", "Reef"}, {"_;a;_;_;_", "Crab"}, {"_;_;_;_", "Rock"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lane);
        TestWorld world;
        FennowRig rig = StartFennowLevel(world, {.lane = c.lane, .speed = 3});
        EXPECT_EQ(ShownLines(), "") << "a line shows as the level starts";
        if (std::string(c.lane) == "_;_;_;_")
            rig.Eating().Damage();
        else
            RunUntilZ(world, rig, 12.0f, 5.0f);
        world.RunSeconds(1.0f);
        EXPECT_EQ(rig.Player().CurrentGameState(), SharkState::Lose);
        EXPECT_EQ(ShownLines(), c.shown);
        rig.manager->GoToSetup();
        EXPECT_EQ(ShownLines(), "") << "the line stays up in the next level";
    }
}
