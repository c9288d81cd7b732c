// Every shipped game's pause screen, opened in play on phones of several shapes: it covers the whole screen,
// over every other canvas the game shows, and lets so little of the play behind it through that only "Paused"
// and its buttons read.
#include <gtest/gtest.h>

#include "core/flow/game_states.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "play/hud_band.h"
#include "play/rig_player.h"

using namespace engine;
using testing_support::RigPlayer;

TEST(PauseScreen, EveryGameCoversWhatIsBehindItsPause) {
    for (const std::string& game : testing_support::ShippedGames()) {
        for (const Vector2Int& screen : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960)}) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", game, screen.x, screen.y));
            RigPlayer player(game, testing_support::FreshSaveFolder(game), screen.x, screen.y);
            player.Tap(player.At({0.5f, 0.5f}));
            player.Frames(60);
            ASSERT_TRUE(player.In<GameStateGameplay>());
            // The HUD's button, wherever the screen's shape puts it.
            Vector2 button(0.0f);
            for (const Vector3& corner : testing_support::ObjectAt("Flow/UI/Hud/PauseButton")
                                             .GetComponent<RectTransform>()
                                             ->WorldCorners())
                button += Vector2(corner) * 0.25f;
            player.Tap(button);
            player.Frames(2);
            ASSERT_TRUE(player.In<GameStatePaused>());
            GameObject& pause = testing_support::ObjectAt("Flow/UI/Pause");
            ASSERT_TRUE(pause.ActiveInHierarchy());
            // What shows through the backdrop is its transparency's share of the play behind.
            EXPECT_GE(pause.GetComponent<Image>()->GetColor().a, 0.95f) << "the play shows through";
            Vector2 low(1e9f), high(-1e9f);
            for (const Vector3& corner : pause.GetComponent<RectTransform>()->WorldCorners()) {
                low = glm::min(low, Vector2(corner));
                high = glm::max(high, Vector2(corner));
            }
            EXPECT_LE(low.x, 0.5f);
            EXPECT_LE(low.y, 0.5f);
            EXPECT_GE(high.x, float(screen.x) - 0.5f);
            EXPECT_GE(high.y, float(screen.y) - 0.5f);
            // Overlays are drawn over the world's and the camera's canvases, by their sort order: one drawn
            // after the pause's, with anything in it, would stand over it.
            Canvas& ui = pause.GetComponentInParent<Canvas>()->RootCanvas();
            ASSERT_EQ(ui.Mode(), Canvas::RenderMode::Overlay);
            for (Canvas* canvas : World::Current().FindAll<Canvas>()) {
                if (canvas == &ui || !canvas->IsRootCanvas() || !canvas->IsShown() ||
                    canvas->Mode() != Canvas::RenderMode::Overlay || canvas->SortOrder() < ui.SortOrder())
                    continue;
                size_t triangles = 0;
                for (const UiBatch& batch : canvas->BuildDrawList().batches)
                    triangles += batch.indices.size() / 3;
                EXPECT_EQ(triangles, 0u) << canvas->GetGameObject().Name() << " is drawn over the pause";
            }
        }
    }
}
