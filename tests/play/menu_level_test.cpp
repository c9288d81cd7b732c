// The level pill on every shipped game's menu names the level that a tap there starts, as the HUD's pill
// names it once the level runs: the saved level when the program starts again, the next one after a win,
// and a bonus level by its own word. On a phone's screen, a tall one and a wide one it stands clear of
// everything else the menu shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/hud_band.h"
#include "play/rig_player.h"

using namespace engine;
using testing_support::ObjectAt;
using testing_support::RigPlayer;

namespace {

// What a screen's level pill reads, "Level 6".
std::string Pill(const char* screen) {
    Transform* pill =
        World::Current().FindObject("Flow")->GetTransform().Find(fmt::format("UI/{}/Level", screen));
    if (!pill) return "no pill";
    const auto words = [&](const char* part) {
        Transform* label = pill->Find(part);
        return label ? label->GetGameObject().GetComponent<RichText>()->GetText() : std::string("?");
    };
    return words("Prefix") + " " + words("Number");
}

// The game started afresh on a save that holds `index` as its level.
std::unique_ptr<RigPlayer> StartAgainOn(const std::string& game, int index, int width = 540,
                                        int height = 960) {
    const std::string saves = testing_support::FreshSaveFolder(game);
    {
        RigPlayer first(game, saves);
        LevelManager::Instance()->SetCurrentLevelIndex(index);
        first.Frames(2);
    }
    auto player = std::make_unique<RigPlayer>(game, saves, width, height);
    player->Frames(5);
    EXPECT_TRUE(player->In<GameStateMenu>());
    return player;
}

// Checks that the menu's pill reads `expected`, then taps to start and checks the level the HUD shows.
void ExpectTheTapStarts(RigPlayer& player, const std::string& expected, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Pill("Menu"), expected) << "on the menu";
    player.Tap(player.At({0.5f, 0.6f}));
    ASSERT_TRUE(player.In<GameStateGameplay>());
    player.Frames(2);
    EXPECT_EQ(Pill("Hud"), expected) << "once the level runs";
}

// A won level's "Tap to continue", and the award screen after it where one comes.
void Continue(RigPlayer& player) {
    player.Win();
    player.Frames(60);
    ASSERT_TRUE(player.In<GameStateLevelWon>());
    player.Tap(player.At({0.5f, 0.6f}));
    player.PassAwardScreen();
}

struct Box {
    Vector2 min{1e9f}, max{-1e9f};
};

Box BoxOf(GameObject& object) {
    Box box;
    for (const Vector3& corner : object.GetComponent<RectTransform>()->WorldCorners()) {
        box.min = glm::min(box.min, Vector2(corner));
        box.max = glm::max(box.max, Vector2(corner));
    }
    return box;
}

}  // namespace

TEST(MenuLevel, ThePillNamesTheLevelThatTheTapStarts) {
    for (const std::string& game : testing_support::ShippedGames()) {
        SCOPED_TRACE(game);
        const auto player = StartAgainOn(game, 5);
        ExpectTheTapStarts(*player, "Level 6", "after starting again on a save");
        EXPECT_EQ(player->Level(), 5);

        Continue(*player);
        ASSERT_TRUE(player->In<GameStateGameplay>());
        player->QuitToMenu();
        ExpectTheTapStarts(*player, "Level 7", "after a win, back on the menu");
        EXPECT_EQ(player->Level(), 6);
    }
}

// Where the flow takes a won level back to the menu, the level after it may be a bonus level: the pill
// names it so, and counts the bonus levels reached.
TEST(MenuLevel, ThePillNamesABonusLevelNext) {
    int games = 0;
    for (const std::string& game : testing_support::ShippedGames()) {
        SCOPED_TRACE(game);
        int second = 0;  // the index of the second bonus level
        {
            RigPlayer probe(game, testing_support::FreshSaveFolder(game));
            const LevelManager& levels = *LevelManager::Instance();
            if (!levels.UseBonusLevels) continue;
            second = 2 * levels.BonusLevelMod - 1;
        }
        ++games;
        const auto player = StartAgainOn(game, second - 1);
        GameplayManager::Instance()->CustomStateAfterOver =
            ObjectAt("Flow/States/Menu").GetComponent<State>();
        ExpectTheTapStarts(*player, fmt::format("Level {}", second), "before the bonus level");
        Continue(*player);
        ASSERT_TRUE(player->In<GameStateMenu>());
        ExpectTheTapStarts(*player, "Bonus 2", "with the bonus level next");
        EXPECT_EQ(player->Level(), second);
    }
    EXPECT_GE(games, 1) << "no shipped game plays bonus levels";
}

TEST(MenuLevel, ThePillAndItsShadeStandClearOfTheMenusOtherParts) {
    constexpr float kGap = 4.0f;  // pixels, at least
    for (const std::string& game : testing_support::ShippedGames()) {
        for (const Vector2Int& screen : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960)}) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", game, screen.x, screen.y));
            RigPlayer player(game, testing_support::FreshSaveFolder(game), screen.x, screen.y);
            player.Frames(5);
            const Box pill = BoxOf(ObjectAt("Flow/UI/Menu/Level/Back"));
            EXPECT_GE(pill.min.x, 0.0f);
            EXPECT_LE(pill.max.x, float(screen.x));
            // The shade lies under the hint, the pill and the start line alike.
            const Box shade = BoxOf(ObjectAt("Flow/UI/Menu/HintBack"));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(shade.min, pill.min)) &&
                        glm::all(glm::lessThanEqual(pill.max, shade.max)))
                << "the pill leaves its shade";
            // As on a phone of the common shape, the shade stops short of the screen's sides on a tall one.
            EXPECT_GE(shade.min.x, 0.02f * float(screen.x)) << "the shade runs to the left edge";
            EXPECT_LE(shade.max.x, 0.98f * float(screen.x)) << "the shade runs to the right edge";
            std::vector<GameObject*> others{&ObjectAt("Flow/UI/Coins")};
            for (Transform* child : ObjectAt("Flow/UI/Menu").GetTransform().Children()) {
                const std::string& name = child->GetGameObject().Name();
                if (name != "TapAnywhere" && name != "HintBack" && name != "Level")
                    others.push_back(&child->GetGameObject());
            }
            for (GameObject* other : others) {
                if (!other->ActiveInHierarchy() || !other->GetComponent<RectTransform>()) continue;
                SCOPED_TRACE(other->Name());
                const Box box = BoxOf(*other);
                const Vector2 apart = glm::max(box.min - pill.max, pill.min - box.max);
                EXPECT_GE(std::max(apart.x, apart.y), kGap) << "the pill runs into it";
            }
        }
    }
}
