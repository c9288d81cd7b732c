// The Vantic finale: decides which multiplier area the swarm reached and pays the multiplied reward.
#pragma once

#include <vector>

#include "core/events/scene_events.h"
#include "core/flow/gameplay_behaviour_base.h"

class VanticMultiplierAreaController;

class VanticMultiplierAreaMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<VanticMultiplierAreaMainController>& type);

    // Listens to the player the main controller spawned, so it stands after it in the behaviour list.
    void Setup() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}
    // didReachEnd: the player stands at the multiplier end; otherwise the swarm ran out in the stretch and
    // the reward is paid at once.
    void OnPlayerWin(bool didReachEnd);
    void OnReachEndDestinationFinished();

    float MultiplierEndZPosition() const;
    engine::Transform* EndDestinationTransform() const { return _endDestinationTransform.Get(); }
    // Empty without areas.
    VanticMultiplierAreaController* LastAreaController() const;
    bool DidPlayerReachEnd() const { return _didPlayerReachEnd; }
    VanticMultiplierAreaController* LastEnteredArea() const;

    SceneEventString OnAddCurrency;

private:
    engine::Ref<engine::Transform> _multiplierEndTransform;
    engine::Ref<engine::Transform> _endDestinationTransform;
    std::vector<engine::Ref<VanticMultiplierAreaController>> _areaControllerList;
    engine::Ref<engine::Transform> _currencyTransform;
    engine::Vector3 _currencyOffset{0.0f, 1.5f, 0.0f};
    bool _didPlayerReachEnd = false;
    engine::Ref<VanticMultiplierAreaController> _lastEnteredArea;
    bool _useMultipliers = false;
};
