// Every shipped game seen on phones taller than the 540 x 960 it is laid out for: the camera keeps the sides
// of the ground that screen sees, and shows more above and below instead.
#include <gtest/gtest.h>

#include "core/flow/game_states.h"
#include "engine/render/camera.h"
#include "play/hud_band.h"
#include "play/rig_player.h"

using namespace engine;
using testing_support::RigPlayer;

TEST(TallScreens, EveryGameKeepsTheGroundAtTheSidesOfItsDesignScreen) {
    const Vector2Int design{540, 960};
    for (const std::string& game : testing_support::ShippedGames()) {
        SCOPED_TRACE(game);
        RigPlayer player(game, testing_support::FreshSaveFolder(game));
        player.Tap(player.At({0.5f, 0.5f}));
        player.Frames(60);
        ASSERT_TRUE(player.In<GameStateGameplay>());
        const Camera* camera = FindFirst<Camera>();
        ASSERT_NE(camera, nullptr);
        for (const Vector2& fraction :
             {Vector2(0.03f, 0.25f), Vector2(0.97f, 0.25f), Vector2(0.03f, 0.45f), Vector2(0.97f, 0.45f)}) {
            // The ground under that point of the design screen.
            const Ray ray = camera->ScreenPointToRay(Vector2(design) * fraction, design);
            ASSERT_LT(ray.direction.y, 0.0f);
            const Vector3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
            for (const Vector2Int& screen :
                 {Vector2Int(540, 1260), Vector2Int(1080, 2400), Vector2Int(720, 960)}) {
                SCOPED_TRACE(fmt::format("the ground at {}, {} of 540x960 on {}x{}", fraction.x, fraction.y,
                                         screen.x, screen.y));
                const Vector3 seen = camera->WorldToScreenPoint(ground, screen);
                EXPECT_GT(seen.x, 0.0f);
                EXPECT_LT(seen.x, float(screen.x));
                EXPECT_GT(seen.y, 0.0f);
                EXPECT_LT(seen.y, float(screen.y));
            }
        }
    }
}

// The HUD's top row on every phone: the pause button, the level's pill and, where the game shows coins, the
// coin pill stand apart, so each reads on its own.
TEST(TallScreens, TheHudsTopRowKeepsItsPillsApart) {
    constexpr float kGap = 8.0f;  // pixels between any two of them, at least
    for (const std::string& game : testing_support::ShippedGames()) {
        for (const Vector2Int& screen :
             {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960), Vector2Int(1080, 2400)}) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", game, screen.x, screen.y));
            RigPlayer player(game, testing_support::FreshSaveFolder(game), screen.x, screen.y);
            player.Tap(player.At({0.5f, 0.5f}));
            player.Frames(30);
            ASSERT_TRUE(player.In<GameStateGameplay>());
            struct Box {
                const char* name;
                Vector2 min, max;
            };
            std::vector<Box> boxes;
            for (const char* path : {"Flow/UI/Hud/PauseButton", "Flow/UI/Hud/Level/Back", "Flow/UI/Coins"}) {
                GameObject& object = testing_support::ObjectAt(path);
                if (!object.ActiveInHierarchy()) continue;
                Box box{path, Vector2(1e9f), Vector2(-1e9f)};
                for (const Vector3& corner : object.GetComponent<RectTransform>()->WorldCorners()) {
                    box.min = glm::min(box.min, Vector2(corner));
                    box.max = glm::max(box.max, Vector2(corner));
                }
                EXPECT_GE(box.min.x, 0.0f) << path;
                EXPECT_LE(box.max.x, float(screen.x)) << path;
                boxes.push_back(box);
            }
            EXPECT_GE(boxes.size(), 2u);
            for (size_t a = 0; a < boxes.size(); ++a) {
                for (size_t b = a + 1; b < boxes.size(); ++b) {
                    const Vector2 apart = glm::max(boxes[b].min - boxes[a].max, boxes[a].min - boxes[b].max);
                    EXPECT_GE(std::max(apart.x, apart.y), kGap) << boxes[a].name << " and " << boxes[b].name;
                }
            }
        }
    }
}
