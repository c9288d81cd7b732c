// A thing in the shark's path: eaten when met during a bite, an obstacle that kills a shark that is not
// biting, or an attacker that kills after a delay unless the shark bites then.
#pragma once

#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/time/routine.h"

class FennowEatingController;

class FennowEdibleObjectController : public engine::Component {
public:
    static void Describe(engine::Type<FennowEdibleObjectController>& type);

    bool IsObstacle() const { return _isObstacle; }
    float Value() const { return _value; }
    bool IsEaten() const { return _isEaten; }
    // A thing that a bite eats but leaves standing, such as a reef's stones.
    bool StaysWhenEaten() const { return !_destroyOnEaten; }
    bool CanDamage() const { return _canDamage; }

    // Marks it eaten, stops listening to the shark and destroys it when so set.
    void Eat();
    void DestroyWithoutBeingEaten();
    // Reported the first time only.
    void TouchWithFin();
    // Listeners of the shark's bite; they report only while the shark is in contact.
    void OnStartEating();
    void OnStopEating();

    engine::SceneEvent<> OnEat;
    engine::SceneEvent<> OnDamageStart;
    engine::SceneEvent<> OnDamage;
    engine::SceneEvent<> OnStartBeingEating;
    engine::SceneEvent<> OnStopBeingEaten;
    engine::SceneEvent<> OnDestroyWithoutBeingEaten;
    engine::SceneEvent<> OnTouchWithFin;

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void Destroyed() override;
    engine::Routine DamageCRT();
    void Listen(FennowEatingController& controller);
    void StopListening();

    bool _isObstacle = false;
    float _value = 1.0f;
    bool _isEaten = false;
    bool _destroyOnEaten = true;
    bool _canDamage = false;
    float _delayToDamage = 0.5f;  // seconds
    bool _isDamageCRTActive = false;
    engine::Ref<FennowEatingController> _eatingController;
    bool _isInTrigger = false;
    bool _didGetTouchedWithFin = false;
    // The shark whose bite events this thing listens to: added once, removed when eaten or destroyed.
    engine::Ref<FennowEatingController> _listenedController;
};
