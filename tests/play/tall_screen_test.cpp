// Every shipped game seen on phones taller than the 540 x 960 it is laid out for: the camera keeps the sides
// of the ground that screen sees, and shows more above and below instead.
#include <gtest/gtest.h>

#include "core/flow/game_states.h"
#include "engine/render/camera.h"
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
