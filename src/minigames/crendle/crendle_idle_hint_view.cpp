/*
 * Each tick in play either restarts the idle count, on a touch or a turn of the ring, or adds to
 * it, and the hint appears once the count reaches IdleSeconds.
 */
#include "minigames/crendle/crendle_idle_hint_view.h"

#include <algorithm>

#include "core/flow/gameplay_manager.h"
#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"
#include "toolkit/input/horizontal_position_input.h"

DESCRIBE(CrendleIdleHintView, engine::Component) { FIELDS(Hint, Input, IdleSeconds); }

bool CrendleIdleHintView::IsShowing() const {
    const engine::GameObject* hint = Hint.Get();
    return hint && hint->ActiveInHierarchy();
}

void CrendleIdleHintView::Show(bool value) {
    engine::GameObject* hint = Hint.Get();
    // Tick calls this every frame, so the object is only switched on a real change.
    if (hint && hint->ActiveSelf() != value) hint->SetActive(value);
}

// With IdleSeconds at 4.5 the count starts from 2.5 until the ring is first turned, which leaves a
// wait of 2 seconds.
float CrendleIdleHintView::HeadStart() const {
    return _turned ? 0.0f : std::max(0.0f, IdleSeconds - kFirstIdleSeconds);
}

void CrendleIdleHintView::Started() { Show(false); }

void CrendleIdleHintView::Tick() {
    const HorizontalPositionInput* input = Input.Get();
    const GameplayManager* manager = GameplayManager::Instance();
    // The input stays on in the menu before the first level; only play counts.
    if (!input || !input->CanUseInput || !manager || !manager->IsInGameplay()) {
        // A pause keeps what the level has seen of the player.
        if (!manager || manager->IsInMenu() || manager->IsGameWon()) _turned = false;
        // Follows the value outside play so that a change made there is not taken for a turn
        // later.
        if (input) _lastValue = input->CurrentValue;
        _idle = HeadStart();
        Show(false);
        return;
    }
    const engine::Input& pointer = engine::World::Current().GetInput();
    const bool touched = pointer.TouchCount() > 0 || pointer.MouseButton(0) || pointer.MouseButtonUp(0);
    if (touched || input->CurrentValue != _lastValue) {
        // Has to precede both the update of _lastValue, which would hide the turn, and HeadStart,
        // which reads _turned.
        _turned = _turned || input->CurrentValue != _lastValue;
        _lastValue = input->CurrentValue;
        _idle = HeadStart();
        Show(false);
        return;
    }
    _idle += engine::Time::Delta();
    if (_idle >= IdleSeconds) Show(true);
}
