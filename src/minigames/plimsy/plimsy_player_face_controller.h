// The Plimsy player's sprite face: a smile or a frown at each pickup, then a blinking loop that turns happy
// once the level is won; a popped runner keeps the frown.
#pragma once

#include "engine/object/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"

class PlimsyPlayerMainController;
class PlimsyPlayerPickupController;

class PlimsyPlayerFaceController : public engine::Component {
public:
    enum class StateType { Neutral = 0, Good = 1, Bad = 2, Blink = 3, GoodBlink = 4 };
    FRIEND_ENUM_NAMES(StateType, Neutral, Good, Bad, Blink, GoodBlink)

    static void Describe(engine::Type<PlimsyPlayerFaceController>& type);

    // Stores the state and shows its sprite.
    void SetCurrentState(StateType state);
    StateType CurrentState() const { return _currentState; }

private:
    void Started() override;
    void OnGoodPickup();
    void OnBadPickup();
    void OnWin();
    void OnPopped();
    void React(StateType state);
    void Show(StateType state);
    engine::Routine RestoreNeutralCRT();

    engine::Ref<PlimsyPlayerMainController> _mainController;
    engine::Ref<PlimsyPlayerPickupController> _pickupController;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Texture2D> _neutral;
    engine::Ref<engine::Texture2D> _good;
    engine::Ref<engine::Texture2D> _bad;
    engine::Ref<engine::Texture2D> _blink;
    engine::Ref<engine::Texture2D> _goodBlink;
    float _delayToNeutral = 0.5f;   // seconds
    float _delayToBlink = 1.0f;     // seconds
    float _delayAfterBlink = 1.0f;  // seconds
    float _blinkDuration = 0.5f;    // seconds
    StateType _currentState = StateType::Neutral;
    bool _useGoodFaceBetweenBlinks = false;
};
