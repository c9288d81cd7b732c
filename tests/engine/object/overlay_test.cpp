// The debug overlay gathers what components draw, and only while it is shown.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    static void Describe(Type<Marker>& type);

private:
    void DrawOverlay(Overlay& overlay) override {
        overlay.DrawWireCube(GetTransform().Position(), Vector3(1.0f), kWhite);
        overlay.DrawWireSphere(GetTransform().Position(), 0.5f, kBlack);
    }
};
DESCRIBE(Marker, Component) {}

}  // namespace

TEST(Overlay, GathersTheLinesOfActiveComponentsAndF3TogglesIt) {
    TestWorld world;
    world.Spawn<Marker>("A").GetTransform().SetPosition({1, 2, 3});
    // Deactivated after it was made, so its 84 lines must be missing from the count.
    world.Spawn<Marker>("Hidden").GetGameObject().SetActive(false);
    const auto& lines = world->CollectOverlay().Lines();
    EXPECT_EQ(lines.size(), 12u + 3u * 24u)
        << "a cube's 12 edges and three circles, for the active marker only";
    // The centre (1, 2, 3) less half the side of 1 gives the corner (0.5, 1.5, 2.5). Halves are
    // exact in a float, so plain equality works.
    const auto corner = std::find_if(lines.begin(), lines.end(), [](const Overlay::Line& line) {
        return line.from == Vector3(0.5f, 1.5f, 2.5f);
    });
    EXPECT_NE(corner, lines.end()) << "the cube is centred on its object";

    EXPECT_FALSE(world->OverlayShown());
    world->GetInput().KeyDown(Key::F3);
    // Pressed and released before the frame runs: a tap shorter than a frame must still toggle the
    // overlay.
    world->GetInput().KeyUp(Key::F3);
    world.Frame();
    EXPECT_TRUE(world->OverlayShown());
}
