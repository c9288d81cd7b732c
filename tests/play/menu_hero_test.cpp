// The figures a game's menu shows, where it has them, stand whole on the screen and clear below the game's
// title, on a phone's screen and on a tall one; the title stands clear of the menu's buttons and hides none
// of the world's words.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/world.h"
#include "play/hud_band.h"
#include "play/rig_player.h"

using namespace engine;

TEST(MenuHero, StandsWholeOnScreenAndBelowTheTitleThatHidesNoWordOfTheWorld) {
    for (const std::string& game : testing_support::ShippedGames()) {
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1260}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", game, width, height));
            testing_support::PointerPlayer player(game, testing_support::FreshSaveFolder(game), width,
                                                  height);
            player.Frames(5);
            const Vector2Int screen(width, height);
            Transform* menu = player.World()->FindObject("Flow")->GetTransform().Find("UI/Menu");
            ASSERT_NE(menu, nullptr);
            Transform* title = menu->Find("Title");
            ASSERT_NE(title, nullptr);
            const auto span = [](const Transform& element) {
                float bottom = 1.0e9f, top = -1.0e9f;
                for (const Vector3& corner :
                     element.GetGameObject().GetComponent<RectTransform>()->WorldCorners()) {
                    bottom = std::min(bottom, corner.y);
                    top = std::max(top, corner.y);
                }
                return std::pair{bottom, top};
            };
            const auto [titleBottom, titleTop] = span(*title);
            for (Button* button : menu->GetGameObject().GetComponentsInChildren<Button>()) {
                if (!button->IsActiveAndEnabled() || button->GetGameObject().Name() == "TapAnywhere")
                    continue;
                SCOPED_TRACE(button->GetGameObject().Name());
                const auto [buttonBottom, buttonTop] = span(button->GetTransform());
                EXPECT_TRUE(titleTop <= buttonBottom || titleBottom >= buttonTop)
                    << "the title reaches into a button";
            }
            // No word the menu's world shows, a finale's labels say, lies under the title.
            testing_support::CoveredTextWatch covered(
                [] { return std::vector<GameObject*>{&testing_support::ObjectAt("Flow/UI/Menu/Title")}; });
            covered.Look(screen);
            EXPECT_EQ(covered.coveredFrames, 1);
            EXPECT_EQ(covered.worst, 0.0f) << covered.worstText;
            // The menu's own figures, and a level's that stand in the menu's view (Crendle's cannon).
            std::vector<GameObject*> figures;
            for (const char* name : {"MenuHero", "MenuGlasses", "Cannon"})
                if (GameObject* figure = player.World()->FindObject(name)) figures.push_back(figure);
            if (figures.empty()) continue;  // a game whose menu stands on its level alone
            Camera* camera = nullptr;
            for (Camera* each : player.World()->FindAll<Camera>())
                if (each->IsActiveAndEnabled()) camera = each;
            ASSERT_NE(camera, nullptr);
            float left = 1.0e9f, right = -1.0e9f, top = -1.0e9f;
            for (GameObject* figure : figures) {
                SCOPED_TRACE(figure->Name());
                ASSERT_TRUE(figure->ActiveInHierarchy());
                for (MeshRenderer* renderer : figure->GetComponentsInChildren<MeshRenderer>()) {
                    auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
                    if (!renderer->IsActiveAndEnabled() || !filter || !filter->Mesh()) continue;
                    for (const Vector3& vertex : filter->Mesh()->Vertices()) {
                        const Vector3 at = camera->WorldToScreenPoint(
                            renderer->GetTransform().TransformPoint(vertex), screen);
                        left = std::min(left, at.x);
                        right = std::max(right, at.x);
                        top = std::max(top, at.y);
                    }
                }
            }
            EXPECT_GE(left, 0.0f) << "pixels off the left edge";
            EXPECT_LE(right, static_cast<float>(width)) << "pixels off the right edge";
            EXPECT_LT(top, titleBottom) << "the figures reach into the title";
        }
    }
}
