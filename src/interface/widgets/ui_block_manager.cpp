/*
 * Finds or creates the overlay's manager and switches its canvas. Once Instance has stored a
 * manager, later calls return it without a search.
 */
#include "interface/widgets/ui_block_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

DESCRIBE(UIBlockManager, engine::Component) {
    FIELDS(BlockCanvas, _isActive);
    OPERATIONS(SetIsActive);
}

UIBlockManager* UIBlockManager::Instance() {
    if (UIBlockManager* stored = CachedSceneSingleton<UIBlockManager>()) return stored;
    engine::World& world = engine::World::Current();
    UIBlockManager* found = engine::FindFirst<UIBlockManager>();
    if (!found) {
        engine::GameObject* prototype = world.GetContent().Template(TemplatePath);
        // Callers have to expect null, both here and when the template holds no manager.
        if (!prototype) return nullptr;
        found = world.Instantiate(*prototype).GetComponentInChildren<UIBlockManager>(true);
        if (!found) return nullptr;
    }
    StoreSceneSingleton(found);
    // The root is kept, since the manager may sit on a child.
    world.KeepAcrossLoads(found->GetTransform().Root().GetGameObject());
    return found;
}

void UIBlockManager::SetIsActive(bool value) {
    if (value == _isActive) return;
    // Set before the event, so listeners that read IsActive see the new value.
    _isActive = value;
    BlockCanvas->SetIsEnabled(value);
    OnActiveChanged.Invoke(value);
}
