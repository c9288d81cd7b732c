/*
 * Picks a praise word and hands it to FloatingTextUI, which makes the object that shows it. Both
 * components do nothing with an empty TextList. The first uses up a working copy of its list and
 * refills it when it runs out; the second leaves its list whole and picks by a running index or at
 * random. The second then either starts the word at its root or projects a world object to the
 * screen and starts it there.
 */
#include "interface/floating_text/floating_text_spawners.h"

#include "core/services/camera_manager.h"
#include "core/utilities/list_utility_qel.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/world/world.h"
#include "interface/floating_text/floating_text_ui.h"

DESCRIBE(SpawnCustomFloatingTextsController, engine::Component) {
    FIELDS(TextList, _texts);
    OPERATIONS(Spawn);
}

DESCRIBE(SpawnFloatingTextEffect, engine::Component) {
    FIELDS(RootTransform, Prefab, UseRandomSampling, _currentIndex, WorldToScreenTransform, TextList);
    OVERLOAD(Spawn, void());
    OVERLOAD(Spawn, void(std::string));
    OPERATIONS(SpawnOnReferenceWorldToScreenPosition);
}

void SpawnCustomFloatingTextsController::Spawn() {
    if (TextList.empty()) return;
    // The refill waits until the copy has run out, so an edit to TextList shows only from the next
    // round on.
    if (_texts.empty()) {
        _texts = TextList;
        ListUtilityQel::Shuffle(_texts);
    }
    Must(FloatingTextUI::Instance())
        .SpawnScreenSpaceFloatingText(ListUtilityQel::RemoveAtRandomIndexAndReturn(_texts));
}

void SpawnFloatingTextEffect::Spawn() {
    if (TextList.empty()) return;
    std::string text;
    if (UseRandomSampling) {
        text = ListUtilityQel::GetAtRandomIndex(TextList);
    } else {
        // The counter moves before it is read: with four texts and a start of 0 the picks are 1,
        // 2, 3, then 4 % 4 = 0.
        ++_currentIndex;
        text = TextList[static_cast<size_t>(_currentIndex) % TextList.size()];
    }
    if (WorldToScreenTransform) {
        SpawnOnReferenceWorldToScreenPosition(std::move(text));
    } else {
        Spawn(std::move(text));
    }
}

void SpawnFloatingTextEffect::Spawn(std::string text) {
    Must(FloatingTextUI::Instance())
        .SpawnScreenSpaceFloatingText(std::move(text), RootTransform.Get(), Prefab.Get());
}

// Needs WorldToScreenTransform to be set; the parameterless Spawn tests it before coming here,
// other callers must do so themselves.
void SpawnFloatingTextEffect::SpawnOnReferenceWorldToScreenPosition(std::string text) {
    const engine::Input& input = engine::World::Current().GetInput();
    const engine::Camera& camera = *Must(CameraManager::Instance()).Camera;
    const engine::Vector3 screen = camera.WorldToScreenPoint(WorldToScreenTransform->Position(),
                                                             {input.ScreenWidth(), input.ScreenHeight()});
    // Only x and y of the projected point are kept; z becomes 0 so that the object's distance does
    // not move the text in depth.
    Must(FloatingTextUI::Instance())
        .SpawnScreenSpaceFloatingText(std::move(text), {screen.x, screen.y, 0.0f}, RootTransform.Get(),
                                      Prefab.Get());
}
