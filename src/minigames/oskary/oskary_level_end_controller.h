// The finale of an Oskary level: the swordsman's last slash drains the power bar, plays the slash and flash
// effects and a slow-motion curve, breaks the block by the katana's charge, lets the onlookers react, pays
// the reward and reports completion.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/scene_events.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"

class OskaryEndCharacterController;
class OskaryLevelEndObjectController;
class OskaryPlayerKatanaView;
class OskaryPlayerMainController;

class OskaryLevelEndController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<OskaryLevelEndController>& type);

    // Picks the level's block (levels cycle through them) and sets the onlookers idling.
    void Setup() override;
    // Ends a last slash still under way (no reward, no completion) and puts the time scale back.
    void Unsetup(bool isQuittingGameplay) override;
    // Starts the last slash; `onCompleted` is called once the reward is paid.
    void Execute(OskaryPlayerMainController* playerMainController, std::function<void()> onCompleted);

    float LevelEndZPosition() const;
    OskaryLevelEndObjectController* CurrentLevelEndObject() const;

    engine::SceneEvent<> OnPositiveFeedback;
    engine::SceneEvent<> OnNegativeFeedback;
    engine::SceneEvent<> OnSlashDelayed;
    engine::SceneEvent<> OnFlashDelayed;
    engine::SceneEvent<> OnObjectDeactivate;
    SceneEventInt OnObjectDeactivateInt;
    SceneEventInt OnCurrencyGain;
    SceneEventString OnCurrencyGainString;

private:
    void Started() override;
    void ResetObjects();
    void ResetCharacters();
    engine::Routine CRT();
    engine::Routine CRTEmptyPowerBar();
    engine::Routine CRTSlash();
    engine::Routine CRTFlashEvent();
    engine::Routine CRTTimeScale();
    void SetTimeScale(float scale);

    engine::Ref<OskaryPlayerKatanaView> _katanaView;
    engine::Ref<engine::Transform> _levelEndTransform;
    float _powerBarEmptyTime = 1.0f;  // seconds of real time
    engine::AnimationCurve _powerBarEmptyCurve = engine::AnimationCurve::EaseInOut(1.0f, 1.0f, 0.0f, 0.0f);
    int _currencyPerState = 200;
    std::string _currencyPrefix = "+";
    float _timeDelayToFloatingText = 0.5f;  // seconds of game time
    float _slashEndDelay = 0.0f;            // seconds of game time
    float _slashEventDelay = 0.75f;
    float _flashEventDelay = 0.75f;
    std::function<void()> _onCompleted;
    engine::Ref<OskaryPlayerMainController> _playerMainController;
    float _timeScaleDelay = 1.6f;                 // seconds of game time
    float _timeScaleZeroRealtimeDuration = 0.0f;  // seconds of real time
    float _timeScaleRealtimeDuration = 1.0f;      // seconds of real time
    engine::AnimationCurve _timeScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    int _indexThreshold = 1;
    std::vector<engine::Ref<OskaryEndCharacterController>> _endCharacterList;
    std::vector<engine::Ref<OskaryLevelEndObjectController>> _levelEndObjectList;
    engine::Ref<OskaryLevelEndObjectController> _currentLevelEndObject;
    bool _changedTimeScale = false;
};
