// The menu after a level left through pause and Menu stands on the same view as the menu at the start, in
// every shipped game: the cameras where they were, and about as many of the world's meshes in sight (a
// finale may dress its onlookers anew, or show one block where the scene stacks three).
#include <gtest/gtest.h>

#include "core/flow/game_states.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "play/rig_player.h"

using namespace engine;
using testing_support::RigPlayer;

namespace {

struct View {
    std::vector<Vector3> cameras;
    std::vector<Quaternion> turns;
    int meshesInSight = 0;
};

View MenuView(RigPlayer& player) {
    player.Frames(30);
    View view;
    for (Camera* camera : player.World()->FindAll<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        view.cameras.push_back(camera->GetTransform().Position());
        view.turns.push_back(camera->GetTransform().Rotation());
    }
    for (MeshRenderer* renderer : player.World()->FindAll<MeshRenderer>()) {
        if (renderer->IsVisible()) ++view.meshesInSight;
    }
    return view;
}

}  // namespace

TEST(MenuAfterQuit, StandsOnTheViewOfTheFirstMenu) {
    for (const std::string& game : testing_support::ShippedGames()) {
        // Left soon after the start, and well into the level.
        for (int seconds : {2, 8}) {
            SCOPED_TRACE(fmt::format("{}, left after {} s", game, seconds));
            RigPlayer player(game, testing_support::FreshSaveFolder(game));
            const View first = MenuView(player);
            ASSERT_FALSE(first.cameras.empty());
            EXPECT_GT(first.meshesInSight, 0);
            player.Tap(player.At({0.5f, 0.6f}));
            ASSERT_TRUE(player.In<GameStateGameplay>());
            player.Frames(60 * seconds);
            if (!player.In<GameStateGameplay>()) continue;  // the level ended by itself
            player.QuitToMenu();
            const View back = MenuView(player);
            ASSERT_EQ(back.cameras.size(), first.cameras.size());
            for (size_t i = 0; i < first.cameras.size(); ++i) {
                EXPECT_LT(glm::length(back.cameras[i] - first.cameras[i]), 1e-3f) << "camera " << i;
                EXPECT_LT(Angle(back.turns[i], first.turns[i]), 0.1f) << "camera " << i;
            }
            EXPECT_NEAR(back.meshesInSight, first.meshesInSight, first.meshesInSight / 4);
        }
    }
}
