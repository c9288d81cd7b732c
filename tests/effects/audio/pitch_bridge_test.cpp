// Pitched one-shots by ID: the registry, the real-time gate, the source pool and its hand-back, and the
// components that play bridges by count, chance, list, timer and collision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "effects/audio/audio_manager.h"
#include "effects/audio/audio_single_effect_pitch_bridge.h"
#include "effects/audio/play_audio_pitched.h"
#include "engine/content/layer_mask.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// These tests look at the sources and not at the mix, so the samples can all be 0. Only the length
// matters: one second is 8000 samples.
Ref<AudioClipAsset> Silence(TestWorld& world, float seconds) {
    const int rate = 8000;
    std::vector<float> samples(static_cast<size_t>(seconds * float(rate)), 0.0f);
    return &world->CreateAsset<AudioClipAsset>(AudioClip::FromSamples(samples, 1, rate));
}

// Bridges named by ID, each on its own object, with a one-second clip; a manager at volume 0.5.
std::vector<AudioSingleEffectPitchBridge*> LoadBridges(TestWorld& world, std::vector<std::string> ids,
                                                       std::string fields = "") {
    // The prefab from which a bridge makes its sources. It must exist before the scene that names
    // it is loaded, and it does not play on awake, so a source is busy only after a bridge has
    // used it.
    world.WriteFile("tests/pooled_voice.yaml",
                    "name: Voice\n"
                    "components:\n"
                    "  - {AudioSource: {_playOnAwake: false}}\n"
                    "  - {AudioSourcePooledMono: {Source: .}}\n");
    std::string yaml =
        "objects:\n"
        "  - name: Audio\n"
        "    components: [{AudioManager: {AudioSourceEffects: .}}, {AudioSource: {_playOnAwake: false}}]\n";
    for (size_t i = 0; i < ids.size(); ++i) {
        // The objects are numbered, so they can be told apart even when two share an ID. Extra
        // fields go to every bridge, inside its braces after a comma, for example ", UseClipList:
        // true".
        yaml += fmt::format(
            "  - name: Bridge{}\n"
            "    components:\n"
            "      - AudioSingleEffectPitchBridge: {{MyID: {}, AudioSourcePrefab: "
            "tests/pooled_voice.yaml{}}}\n",
            i, ids[i], fields.empty() ? "" : ", " + fields);
    }
    world.LoadScene(yaml);
    std::vector<AudioSingleEffectPitchBridge*> bridges;
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* bridge =
            world->FindObject(fmt::format("Bridge{}", i))->GetComponent<AudioSingleEffectPitchBridge>();
        // The clip is made in code and given after loading, so the bridges have none while the
        // scene loads. The result keeps the order of the IDs.
        bridge->Clip = Silence(world, 1.0f);
        bridges.push_back(bridge);
    }
    return bridges;
}

// Every pooled source a bridge has made, busy or free.
std::vector<AudioSourcePooledMono*> Pool(AudioSingleEffectPitchBridge& bridge) {
    // The argument true includes inactive objects. As long as no source has come back for reuse,
    // the size of the pool equals the number of sounds played, which is how the tests below count
    // plays.
    return bridge.GetGameObject().GetComponentsInChildren<AudioSourcePooledMono>(true);
}

}  // namespace

TEST(PitchBridgeTest, GatedPlaysNeedMoreThanTheMinimumRealGap) {
    const struct {
        float gap;
        // A gap of exactly 0.1 still gives one play, so the default minimum itself is not enough
        // and only a longer gap passes.
        size_t plays;
    } cases[] = {{0.05f, 1}, {0.1f, 1}, {0.11f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        TestWorld world;
        AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Hit"})[0];
        EXPECT_EQ(bridge.MyTransform.Get(), &bridge.GetTransform());
        world->GetClock().SetScale(0);  // the gate keeps real time
        bridge.Play();
        // With the clock scaled to 0 the scaled time stands still, and only real time moves by the
        // gap.
        world.Frame(c.gap);
        bridge.Play();
        EXPECT_EQ(Pool(bridge).size(), c.plays);
    }
}

TEST(PitchBridgeTest, UngatedPlaysUseTheGivenPitchAndVolumeScale) {
    TestWorld world;
    AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Hit"})[0];
    bridge.Play(1.5f, 0.5f);
    // Same pitch, same instant: both calls pass because giving a pitch and scale skips the gate.
    // The first source is still busy, so the second call needs another one.
    bridge.Play(1.5f, 0.5f);
    const auto pool = Pool(bridge);
    ASSERT_EQ(pool.size(), 2u);
    for (AudioSourcePooledMono* voice : pool) {
        EXPECT_EQ(voice->Source->Pitch(), 1.5f);
        EXPECT_EQ(voice->Source->Volume(), 0.25f) << "effective volume 0.5 x 0.5";
        EXPECT_TRUE(voice->Source->IsPlaying());
    }
    // Ungated plays leave the time of the last gated one at its starting value of -1, so they
    // cannot hold up the gated play that follows.
    EXPECT_EQ(bridge.LastTime, -1.0f);
    bridge.Play();
    EXPECT_EQ(Pool(bridge).size(), 3u) << "the first gated play always passes";
}

TEST(PitchBridgeTest, SourcesComeBackOnceTheirSoundHasPlayedOut) {
    const struct {
        // The one-second clip lasts 1 / |pitch| seconds, so 2 and -2 both give 0.5 and 0.5 gives
        // 2. A pitch of 0 would never end, and its source comes back after 1 second instead.
        float pitch, back;  // seconds until the source is free again
    } cases[] = {{1, 1}, {2, 0.5f}, {0.5f, 2}, {-2, 0.5f}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        TestWorld world;
        AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Hit"})[0];
        bridge.Play(c.pitch, 1.0f);
        // Looks 0.05 s before and 0.05 s after the expected moment, so a source that returns too
        // early fails as well as one that returns too late.
        world.RunSeconds(c.back - 0.05f);
        EXPECT_TRUE(bridge.FreeAudioSources.empty());
        world.RunSeconds(0.1f);
        EXPECT_EQ(bridge.FreeAudioSources.size(), 1u);
    }

    TestWorld world;
    AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Hit"})[0];
    // The plays start at 0, 0.2 and 0.4 s and last one second each, so none is free when the next
    // begins and three sources are made.
    for (int i = 0; i < 3; ++i) {
        bridge.Play(1.0f, 1.0f);
        world.RunSeconds(0.2f);
    }
    const auto pool = Pool(bridge);
    ASSERT_EQ(pool.size(), 3u);
    // This reaches 1.6 s, past the end of the last sound at 1.4 s.
    world.RunSeconds(1.0f);
    ASSERT_EQ(bridge.FreeAudioSources.size(), 3u);
    EXPECT_EQ(bridge.FreeAudioSources[0].Get(), pool[0]) << "oldest first";
    // Takes the source at the front of the free list and makes no new one, so the pool stays at
    // three.
    bridge.Play(1.0f, 1.0f);
    EXPECT_EQ(Pool(bridge).size(), 3u);
    EXPECT_EQ(bridge.FreeAudioSources.size(), 2u);
    EXPECT_TRUE(pool[0]->Source->IsPlaying());

    AudioManager::Instance()->SetIsUnmuted(false);
    bridge.Play(1.0f, 1.0f);
    // The second play takes the next oldest source, so pool[1] is the one to look at.
    EXPECT_EQ(pool[1]->Source->Volume(), 0.0f) << "muted sounds start silent";
    EXPECT_EQ(bridge.FreeAudioSources.size(), 1u) << "and still take a source";
}

TEST(PitchBridgeTest, NothingToPlayTakesNoSource) {
    TestWorld world;
    // The clip list is switched on but left empty. The single clip that LoadBridges assigned must
    // not be used in its place.
    AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Hit"}, "UseClipList: true")[0];
    bridge.Play();
    bridge.Play(1.0f, 1.0f);
    bridge.UseClipList = false;
    bridge.Clip = {};
    bridge.Play(1.0f, 1.0f);
    EXPECT_TRUE(Pool(bridge).empty());
    bridge.CanPlay = false;
    // The clip is given back so that CanPlay alone is what refuses the play.
    bridge.Clip = Silence(world, 1.0f);
    bridge.Play(1.0f, 1.0f);
    EXPECT_TRUE(Pool(bridge).empty());
}

TEST(PitchBridgeTest, IDsRegisterOnceAndPlayByScanWhenTheHolderLeaves) {
    TestWorld world;
    // Both errors are announced before loading: one clash logs two lines, one for each object.
    world.ExpectError(
        "AudioSingleEffectPitchBrige - duplicate ID Hit on objects in this and next log: Bridge0");
    world.ExpectError(
        "AudioSingleEffectPitchBrige - duplicate ID Hit on objects in this and prev log: Bridge1");
    auto bridges = LoadBridges(world, {"Hit", "Hit", "Pop"});
    // Any gap is longer than -1, so the gate lets every play through and calls in the same frame
    // all count.
    bridges[0]->MinTimeBetweenClip = bridges[1]->MinTimeBetweenClip = -1;
    AudioSingleEffectPitchBridge::Play("Hit");
    EXPECT_EQ(Pool(*bridges[0]).size(), 1u);
    EXPECT_EQ(Pool(*bridges[1]).size(), 0u);
    AudioSingleEffectPitchBridge::Play("Pop");
    EXPECT_EQ(Pool(*bridges[2]).size(), 1u);

    bridges[0]->SetIsEnabled(false);
    // The holder is gone from the registry, so the ID is searched for among the bridges in the
    // scene. The one found becomes the new holder, which is why enabling Bridge0 below is the
    // clash this time, with the names swapped.
    AudioSingleEffectPitchBridge::Play("Hit");
    EXPECT_EQ(Pool(*bridges[1]).size(), 1u) << "found by scanning, and registered";
    world.ExpectError("duplicate ID Hit on objects in this and next log: Bridge1");
    world.ExpectError("duplicate ID Hit on objects in this and prev log: Bridge0");
    bridges[0]->SetIsEnabled(true);
    // Two lines from loading and two from this second clash.
    EXPECT_EQ(world.CountLogged("duplicate ID Hit"), 4) << "now the second holds it";

    world.ExpectError("No AudioSingleEffectPitchBridge with ID \"Boom\"");
    AudioSingleEffectPitchBridge::Play("Boom");
}

TEST(PitchBridgeTest, PlayAudioPitchedCountsOrTakesChances) {
    const struct {
        const char* name;
        std::string fields;
        // With a count of 3 only every third call plays, three of nine. A count of 0 plays on each
        // call, and when both ways are switched on the chance of 0 is not asked.
        int plays;  // of nine calls
    } cases[] = {
        {"every call", "", 9},
        {"every third", "UsePlayCount: true, EachPlayCount: 3", 3},
        {"a count of 0", "UsePlayCount: true, EachPlayCount: 0", 9},
        {"count wins over chance",
         "UsePlayCount: true, EachPlayCount: 3, UsePlayPercentage: true, PlayPercentage: 0", 3},
        {"always by chance", "UsePlayPercentage: true, PlayPercentage: 1", 9},
        {"never by chance", "UsePlayPercentage: true, PlayPercentage: -0.1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        // All nine calls come in the same frame, so the bridge's own gate has to be off or it
        // would hide the counting.
        AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Tap"}, "MinTimeBetweenClip: -1")[0];
        auto* pitched = world
                            .InstantiateYaml(fmt::format("{{name: Tapper, components: [{{PlayAudioPitched: "
                                                         "{{PitchBridgeID: Tap{}}}}}]}}",
                                                         c.fields.empty() ? "" : ", " + c.fields))
                            .GetComponent<PlayAudioPitched>();
        for (int i = 0; i < 9; ++i) pitched->Play();
        EXPECT_EQ(static_cast<int>(Pool(bridge).size()), c.plays);
    }
}

TEST(PitchBridgeTest, PlayAudioPitchedIndexedPlaysInOrderAtRandomOrAll) {
    TestWorld world;
    auto bridges = LoadBridges(world, {"A", "B", "C"}, "MinTimeBetweenClip: -1");
    auto& indexed = world.Spawn<PlayAudioPitchedIndexed>();
    indexed.PitchBridgeIDList = {"A", "B", "C"};
    std::vector<size_t> before(3, 0);
    // Returns the first bridge whose pool has grown since the last look, or -1 if none has. It
    // updates only that bridge's number, so it must be called after each single play.
    auto played = [&] {
        for (size_t i = 0; i < 3; ++i) {
            const size_t now = Pool(*bridges[i]).size();
            if (now > before[i]) {
                before[i] = now;
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        indexed.PlayOrdered();
        order.push_back(played());
    }
    // The index moves on before the play, so the first call gives entry 1 and not 0, and after
    // entry 2 it wraps to 0.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
    indexed.PlayAll();
    // Four ordered plays and one for each of the three bridges make seven.
    EXPECT_EQ(Pool(*bridges[0]).size() + Pool(*bridges[1]).size() + Pool(*bridges[2]).size(), 7u);
    // PlayAll let all three pools grow at once, so the numbers are taken afresh. Otherwise the
    // next look would report a leftover and not the random play.
    for (size_t i = 0; i < 3; ++i) before[i] = Pool(*bridges[i]).size();
    indexed.PlayRandom();
    EXPECT_GE(played(), 0);
    world.ExpectError("Invalid index 3 with list count 3");
    indexed.Play(3);
    EXPECT_EQ(played(), -1);
    indexed.PitchBridgeIDList.clear();
    // An empty list has no entry to wrap to or to draw, and both calls must simply return.
    indexed.PlayOrdered();
    indexed.PlayRandom();
}

TEST(PitchBridgeTest, LoopInvokerPlaysAfterEachRandomWaitWhileEnabled) {
    TestWorld world;
    AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Hum"}, "MinTimeBetweenClip: -1")[0];
    auto& loop = *world
                      .InstantiateYaml(
                          "{name: Loop, components: [{PlayAudioPitchedLoopInvoker: {PitchBridgeID: Hum}}]}")
                      .GetComponent<PlayAudioPitchedLoopInvoker>();
    world.RunSeconds(0.05f);
    EXPECT_EQ(Pool(bridge).size(), 0u) << "the first sound waits";
    world.RunSeconds(0.95f);
    // The sounds last one second and the first started after 0.05 s, so no source is free again
    // yet and the pool counts every play so far.
    const size_t plays = Pool(bridge).size();
    EXPECT_GE(plays, 5u);
    EXPECT_LE(plays, 10u);
    loop.SetIsEnabled(false);
    world.RunSeconds(1.0f);
    EXPECT_EQ(Pool(bridge).size(), plays);
}

TEST(PitchBridgeTest, CollisionsOnChosenLayersPlayTheBridge) {
    for (const int floorLayer : {3, 4}) {
        SCOPED_TRACE(floorLayer);
        TestWorld world;
        AudioSingleEffectPitchBridge& bridge = *LoadBridges(world, {"Thud"})[0];
        GameObject& floor = world.Create("Floor");
        floor.SetLayer(floorLayer);
        floor.GetTransform().SetLocalScale({10, 1, 10});
        // With a collider one unit high, centred at -0.5, the top of the floor lies at y = 0.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>();
        GameObject& ball = world.Create("Ball");
        // The ball's lowest point starts at 0.5 - 0.25 = 0.25 above the floor, a short fall that
        // ends well within the second run below.
        ball.GetTransform().SetPosition({0, 0.5f, 0});
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        ball.AddComponent<Rigidbody>();
        auto& sound = ball.AddComponent<AudioOnCollision>();
        sound.CollisionLayerMask = LayerMask::Of({3});
        sound.PitchBridgeID = "Thud";
        world.RunSeconds(1);
        // Both floors are hit, but only layer 3 is in the mask. The check asks just whether there
        // was a sound, since further contacts may follow the first.
        EXPECT_EQ(Pool(bridge).empty(), floorLayer != 3);
    }
}
