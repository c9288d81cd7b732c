// The menu after a level left through pause and Menu stands on the same view as the menu at the start, in
// every shipped game: the cameras where they were, about as many of the world's meshes in sight (a finale
// may dress its onlookers anew, or show one block where the scene stacks three), and the same ground: no
// look that only one level wears.
#include <gtest/gtest.h>

#include <set>

#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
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
    std::set<std::string> groundsInSight;  // the materials of what lies on the ground, in sight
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
        if (!renderer->IsVisible()) continue;
        ++view.meshesInSight;
        if (renderer->GetTransform().Position().y > 0.0f) continue;
        for (const auto& material : renderer->Materials())
            if (material) view.groundsInSight.insert(material->AssetPath());
    }
    return view;
}

}  // namespace

TEST(MenuAfterQuit, StandsOnTheViewOfTheFirstMenu) {
    for (const std::string& game : testing_support::ShippedGames()) {
        // The first level left soon after the start, and the second well into it.
        for (const auto& [level, seconds] : {std::pair{0, 2}, std::pair{1, 8}}) {
            SCOPED_TRACE(fmt::format("{}, level {} left after {} s", game, level + 1, seconds));
            RigPlayer player(game, testing_support::FreshSaveFolder(game));
            const View first = MenuView(player);
            LevelManager::Instance()->SetCurrentLevelIndex(level);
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
            EXPECT_EQ(back.groundsInSight, first.groundsInSight);
        }
    }
}
