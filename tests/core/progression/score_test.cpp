// The run's score and the saved best, the chunk track and the reward phrases.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/progression/manual_score_track.h"
#include "core/progression/reward_text_data_manager.h"
#include "core/progression/score_manager.h"
#include "core/safe_event_count.h"
#include "engine/content/content.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

// Checks the score rules without the game flow, along with the chunk track and the reward phrases.
// The score tests spawn a ScoreManager on top of a PreferenceStore and compare its values, its
// events and what it writes to the store. The track tests ask for the value under a position and
// for distances to a line. The phrase test loads its data from a file and draws repeatedly, to see
// when phrases come back and what unusual indices give.
TEST(ScoreManager, RecordsRaiseInOrderAndSaveTheBestWithoutFlush) {
    TestWorld world;
    PreferenceStore store;
    // The saved best must be in the store, and the store attached to the world, before the spawn,
    // because ScoreManager reads it while being created.
    store.SetInt("PPKey_MaxScore", 30);
    world->SetPreferences(&store);
    auto& score = world.Spawn<ScoreManager>("Score");
    EXPECT_EQ(score.MaxScore, 30) << "loaded when created";
    ASSERT_EQ(ScoreManager::Instance(), &score);

    std::vector<std::string> heard;
    score.OnCurrentScoreChanged.AddListener(nullptr,
                                            [&](int v) { heard.push_back(fmt::format("score {}", v)); });
    score.OnMaxScoreChanged.AddListener(nullptr, [&](int v) { heard.push_back(fmt::format("max {}", v)); });
    score.OnCurrentScoreChangedNewRecordReached.AddListener(
        nullptr, [&](bool r) { heard.push_back(fmt::format("record {}", r)); });
    const int flushes = store.FlushCount();
    // 40 beats the saved 30, so the score, the new best and the record flag are raised in that
    // order. 35 stays under the new best of 40: no max event comes, and the record flag goes back
    // to false.
    score.SetCurrentScore(40);
    score.SetCurrentScore(35);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"score 40", "max 40", "record true", "score 35", "record false"}));
    EXPECT_EQ(store.GetInt("PPKey_MaxScore"), 40);
    EXPECT_EQ(store.FlushCount(), flushes);

    score.SetDisplayScore(1000);
    EXPECT_EQ(score.DisplayScore, 35) << "the display never passes the current score";
    score.ResetMaxScore();
    // The default of -1 tells a stored 0 apart from a missing key: the reset writes 0 and does not
    // delete the entry.
    EXPECT_EQ(store.GetInt("PPKey_MaxScore", -1), 0);
}

TEST(ScoreManager, PositionalAddsFollowTheScoringSwitch) {
    const struct {
        bool allowed;
        int amount;
        int score;
        int reports;
    } cases[] = {{true, 5, 15, 1}, {false, 5, 10, 0}, {true, -3, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("allowed {} amount {}", c.allowed, c.amount));
        TestWorld world;
        auto& score = world.Spawn<ScoreManager>("Score");
        score.SetCurrentScore(10);
        score.IsScoringAllowed = c.allowed;
        // Counting starts after the score has been set to 10, and covers the positional event
        // alone.
        const auto reports = CountRaises(score.OnScoreAddedAtPosition);
        score.AddToCurrentScore(c.amount, Vector2(1, 2));
        EXPECT_EQ(score.CurrentScore, c.score);
        EXPECT_EQ(*reports, c.reports);
        score.AddToCurrentScore(1);
        EXPECT_EQ(score.CurrentScore, c.score + 1) << "the plain add ignores the switch";
    }
}

// A score near the top stays there: a wrapped score would be negative and the record lost.
TEST(ScoreManager, AddsSaturateAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    auto& score = world.Spawn<ScoreManager>("Score");
    score.SetCurrentScore(kMax - 1);
    // Both forms of adding must stop at the limit: from one below the maximum, adding 5 would
    // wrap. The second add starts at the maximum itself and must leave it there.
    score.AddToCurrentScore(5);
    EXPECT_EQ(score.CurrentScore, kMax);
    score.AddToCurrentScore(5, Vector2(1, 2));
    EXPECT_EQ(score.CurrentScore, kMax);
    EXPECT_EQ(score.MaxScore, kMax);
    EXPECT_EQ(store.GetInt("PPKey_MaxScore", 0), kMax);
    // The lower end mirrors the upper one: one above the minimum, taking away 5 stops at the
    // minimum.
    score.SetCurrentScore(std::numeric_limits<int>::min() + 1);
    score.AddToCurrentScore(-5);
    EXPECT_EQ(score.CurrentScore, std::numeric_limits<int>::min());
}

TEST(ManualScoreTrack, ChunkUnderAPositionAlongZ) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Track
    components: [{ManualScoreTrackController: {TrackChunkTransformList: [A, B]}}]
    children:
      - {name: A, components: [{ManualScoreTrackChunk: {StartTransform: ., Value: 20, Size: 2}}]}
      - name: B
        scale: [1, 1, 3]
        components: [{ManualScoreTrackChunk: {StartTransform: ., Value: 50, Size: 1}}]
)");
    auto* track = world->FindObject("Track")->GetComponent<ManualScoreTrackController>();
    const struct {
        float z;
        // The results fit chunks laid end to end, with the size multiplied by the z scale: A runs
        // from 0 to 2, and B adds 1 x 3 and ends at 5. So 2 still belongs to A, 4 lies in B and 6
        // is past the end, which gives -1. A position before the start takes the first chunk's
        // value.
        float value;
    } cases[] = {{1, 20}, {2, 20}, {4, 50}, {6, -1}, {-3, 20}};
    for (const auto& c : cases) EXPECT_EQ(track->GetScoreForPosition(Vector3(0, 0, c.z)), c.value) << c.z;

    // An empty list gives the same -1 as a position past the end, so callers see one value for "no
    // chunk here".
    track->TrackChunkTransformList.clear();
    EXPECT_EQ(track->GetScoreForPosition(Vector3(0)), -1.0f) << "a track without chunks";
}

TEST(ManualScoreTrack, DistancesToALine) {
    // The foot of this point on the x axis is (1, 0, 0): 2 away from the point and 1 along from
    // the start of the line. With both line points equal there is no direction to project on, so
    // the distance becomes the point's own length, the square root of 5, and the way along the
    // line is 0.
    const Vector3 a(1, 2, 0);
    EXPECT_FLOAT_EQ(ManualScoreTrackController::DistanceOfPointToLine(a, Vector3(0), Vector3(4, 0, 0)), 2.0f);
    EXPECT_FLOAT_EQ(ManualScoreTrackController::DistanceOfPointToLineStart(a, Vector3(0), Vector3(4, 0, 0)),
                    1.0f);
    // A line through one point has its foot there.
    EXPECT_FLOAT_EQ(ManualScoreTrackController::DistanceOfPointToLine(a, Vector3(0), Vector3(0)),
                    glm::length(a));
    EXPECT_FLOAT_EQ(ManualScoreTrackController::DistanceOfPointToLineStart(a, Vector3(0), Vector3(0)), 0.0f);
}

TEST(RewardTextDataManager, NonRepeatingPhrasesComeOnceBeforeAnyRepeats) {
    TestWorld world;
    world.WriteFile("tests/rewards.yaml", R"(
type: RewardTextDataManager
DataList:
  - {PhraseList: [Nice, Great, Wow]}
  - {NonRepeating: false, PhraseList: [Only]}
  - {PhraseList: []}
)");
    auto* rewards = world->GetContent().Load<RewardTextDataManager>("tests/rewards.yaml");
    ASSERT_NE(rewards, nullptr);
    // Entry 0 does not set NonRepeating, so this also pins its default. Three draws must give all
    // three phrases, and repeating the round shows that the pool refills once it is used up. Order
    // is left open, hence the set.
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) seen.insert(rewards->GetRandomPhraseForIndex(0));
        EXPECT_EQ(seen, (std::set<std::string>{"Nice", "Great", "Wow"}));
    }
    EXPECT_EQ(rewards->GetRandomPhraseForIndex(1), "Only");
    // An index that exists but has no phrases gives an empty text. It does not fall back to entry
    // 0, as the out-of-range index below does.
    EXPECT_EQ(rewards->GetRandomPhraseForIndex(2), "") << "an entry without phrases";
    EXPECT_NE(rewards->GetRandomPhraseForIndex(7), "") << "out of range falls back to entry 0";
    RewardTextDataManager empty;
    EXPECT_EQ(empty.GetRandomPhraseForIndex(0), "") << "a manager without entries";
}
