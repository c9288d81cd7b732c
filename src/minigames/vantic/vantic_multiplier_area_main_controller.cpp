/*
 * The player's two events drive the payout. OnPlayerWin picks the area the swarm stands in and
 * notes whether it is the last one; OnReachEndDestinationFinished then multiplies the current
 * balance by that area's multiplier and announces the gain. The first must run before the second,
 * which pays from _lastEnteredArea.
 */
#include "minigames/vantic/vantic_multiplier_area_main_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/progression/currency_controller.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_player_main_controller.h"

DESCRIBE(VanticMultiplierAreaMainController, GameplayBehaviourBase) {
    FIELDS(_multiplierEndTransform, _endDestinationTransform, _areaControllerList, _currencyTransform,
           _currencyOffset, OnAddCurrency, _didPlayerReachEnd, _lastEnteredArea, _useMultipliers);
    OPERATIONS(Setup, Unsetup, OnPlayerWin, OnReachEndDestinationFinished);
}

float VanticMultiplierAreaMainController::MultiplierEndZPosition() const {
    return _multiplierEndTransform->Position().z;
}

VanticMultiplierAreaController* VanticMultiplierAreaMainController::LastAreaController() const {
    return _areaControllerList.empty() ? nullptr : _areaControllerList.back().Get();
}

VanticMultiplierAreaController* VanticMultiplierAreaMainController::LastEnteredArea() const {
    return _lastEnteredArea.Get();
}

void VanticMultiplierAreaMainController::Setup() {
    if (auto* player = engine::FindFirst<VanticPlayerMainController>()) {
        player->OnWinMultiplierEnd.AddListener(this, &VanticMultiplierAreaMainController::OnPlayerWin);
        player->OnReachEndDestinationFinished.AddListener(
            this, &VanticMultiplierAreaMainController::OnReachEndDestinationFinished);
    }
    // Cleared for each level, since OnPlayerWin only ever sets it to true.
    _didPlayerReachEnd = false;
    for (const auto& area : _areaControllerList)
        if (area) area->Setup();
}

// The player reads DidPlayerReachEnd right after raising this event, so the flag has to be settled
// before this returns.
void VanticMultiplierAreaMainController::OnPlayerWin(bool didReachEnd) {
    if (_areaControllerList.empty()) {
        engine::Log::Error("VanticMultiplierAreaMainController has no areas", this);
        return;
    }
    // The first area is the fallback when the swarm is inside none.
    _lastEnteredArea = _areaControllerList.front();
    // Searched from the far end, so the furthest area wins where two hold the swarm. With four
    // areas and the swarm in indices 1 and 2, index 2 is chosen and the end flag stays false,
    // since only index 3 sets it.
    for (size_t i = _areaControllerList.size(); i-- > 0;) {
        VanticMultiplierAreaController* area = _areaControllerList[i].Get();
        if (!area || !area->HasPlayerInside()) continue;
        _lastEnteredArea = area;
        if (i == _areaControllerList.size() - 1) _didPlayerReachEnd = true;
        break;
    }
    // With true, payment waits for the player's later event instead.
    if (!didReachEnd) OnReachEndDestinationFinished();
}

void VanticMultiplierAreaMainController::OnReachEndDestinationFinished() {
    // With multipliers off, the balance stays as it is and no gain is announced.
    if (!_useMultipliers) return;
    VanticMultiplierAreaController* area = _lastEnteredArea.Get();
    CurrencyController* currency = CurrencyController::Instance();
    if (!area || !currency) return;
    if (auto* player = engine::FindFirst<VanticPlayerMainController>()) {
        if (engine::Transform* label = _currencyTransform.Get())
            label->SetPosition(player->TargetFollowTransform()->Position() + _currencyOffset);
    }
    const int64_t current = currency->CurrentCurrency();
    const auto saturate = [](int64_t value) {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // Saturates: a wrapped balance would be saved.
    const int gain = saturate(int64_t{area->Multiplier()} * current);
    // The gain comes on top of the balance: 20 coins and a multiplier of 3 give a gain of 60 and a
    // new balance of 80.
    currency->SetCurrentCurrency(saturate(current + gain));
    OnAddCurrency.Invoke("+" + std::to_string(gain));
}
