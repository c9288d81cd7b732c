// A small interface for tests: an event system and an overlay canvas fitted to a reference resolution,
// with elements placed by anchors.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "support/test_world.h"

namespace engine {

struct UiScene {
    explicit UiScene(TestWorld& world, Vector2 screen = {540.0f, 960.0f},
                     Vector2 reference = {1080.0f, 1920.0f})
        : world(world) {
        world->GetInput().SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        world.Spawn<EventSystem>("Events");
        canvas = &world.Spawn<Canvas>("Canvas");
        auto& scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution(reference);
        scaler.SetMatchWidthOrHeight(0.0f);
    }

    // An element anchored in its parent (the canvas by default).
    RectTransform& Element(std::string name, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                           Vector2 position = {0.0f, 0.0f}, GameObject* parent = nullptr) {
        GameObject& object = world.Create(std::move(name), parent ? parent : &canvas->GetGameObject());
        RectTransform& rect = EnsureRectTransform(object);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // A centred box with an image.
    Image& Box(std::string name, Vector2 size, Vector2 position = {0.0f, 0.0f},
               GameObject* parent = nullptr) {
        RectTransform& rect = Element(std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, size, position, parent);
        return rect.GetGameObject().AddComponent<Image>();
    }
    // Presses and releases at a screen point, a frame each.
    void Tap(Vector2 at) { Tap(world, at); }
    static void Tap(TestWorld& world, Vector2 at) {
        world.Press(at);
        world.Frame();
        world.Release(at);
        world.Frame();
    }

    TestWorld& world;
    Canvas* canvas = nullptr;
};

}  // namespace engine
