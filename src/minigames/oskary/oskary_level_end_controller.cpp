/*
 * Runs the last slash as five named routines on one timeline. Setup chooses the block, Execute
 * stores the player and the callback and starts CRT, and CRT starts the other four and then works
 * out the result. The bar, the effects and the time scale run beside CRT, which doesn't wait for
 * them. Unsetup may come at any point, so it stops all five and clears what they share.
 */
#include "minigames/oskary/oskary_level_end_controller.h"

#include <cmath>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "minigames/oskary/oskary_end_character_controller.h"
#include "minigames/oskary/oskary_level_end_object_controller.h"
#include "minigames/oskary/oskary_player_katana_controller.h"
#include "minigames/oskary/oskary_player_katana_view.h"
#include "minigames/oskary/oskary_player_main_controller.h"

DESCRIBE(OskaryLevelEndController, GameplayBehaviourBase) {
    FIELDS(_katanaView, _levelEndTransform, _powerBarEmptyTime, _powerBarEmptyCurve, _currencyPerState,
           _currencyPrefix, _timeDelayToFloatingText, _slashEndDelay, _slashEventDelay, _flashEventDelay,
           _playerMainController, _timeScaleDelay, _timeScaleZeroRealtimeDuration, _timeScaleRealtimeDuration,
           _timeScaleCurve, _indexThreshold, _endCharacterList, OnPositiveFeedback, OnNegativeFeedback,
           _levelEndObjectList, _currentLevelEndObject, OnSlashDelayed, OnFlashDelayed, OnObjectDeactivate,
           OnObjectDeactivateInt, OnCurrencyGain, OnCurrencyGainString);
    OPERATIONS(Setup, Unsetup);
}

namespace {

// These must match the names given to StartRoutine; a routine left out would go on running after
// Unsetup.
constexpr const char* kRoutines[] = {"CRT", "CRTEmptyPowerBar", "CRTSlash", "CRTFlashEvent", "CRTTimeScale"};

// Without a GameLogic instance the game counts as not paused.
bool IsGamePaused() {
    GameLogic* logic = GameLogic::Instance();
    return logic && dynamic_cast<GameStatePaused*>(logic->GetCurrentState());
}

}  // namespace

OskaryLevelEndObjectController* OskaryLevelEndController::CurrentLevelEndObject() const {
    return _currentLevelEndObject.Get();
}

float OskaryLevelEndController::LevelEndZPosition() const { return _levelEndTransform->Position().z; }

void OskaryLevelEndController::Started() { ResetObjects(); }

void OskaryLevelEndController::ResetObjects() {
    for (const auto& object : _levelEndObjectList) {
        if (OskaryLevelEndObjectController* block = object.Get()) block->ResetVisibility();
    }
}

void OskaryLevelEndController::ResetCharacters() {
    for (const auto& character : _endCharacterList) {
        if (OskaryEndCharacterController* onlooker = character.Get()) onlooker->ResetState();
    }
}

void OskaryLevelEndController::Setup() {
    ResetCharacters();
    const int count = static_cast<int>(_levelEndObjectList.size());
    // Without blocks, CRT still runs and treats the slash as having a single outcome.
    if (count == 0) return;
    const LevelManager* levels = LevelManager::Instance();
    const int level = levels ? levels->CurrentLevelIndex() : 0;
    // The second modulo keeps a negative level in range: with 3 blocks, level 7 gives 1 and level
    // -1 gives (-1 + 3) % 3 = 2.
    const int shown = ((level % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (OskaryLevelEndObjectController* block = _levelEndObjectList[static_cast<size_t>(i)].Get())
            block->GetGameObject().SetActive(i == shown);
    }
    _currentLevelEndObject = _levelEndObjectList[static_cast<size_t>(shown)];
}

void OskaryLevelEndController::Unsetup(bool /*isQuittingGameplay*/) {
    // A slash still under way would pay, win and slow the next level's start.
    for (const char* name : kRoutines) StopRoutine(name);
    _onCompleted = nullptr;
    _playerMainController = {};
    // Resets the scale only if this finale changed it, so a scale set elsewhere is left alone.
    if (std::exchange(_changedTimeScale, false)) engine::Time::SetScale(1.0f);
    ResetObjects();
    ResetCharacters();
}

void OskaryLevelEndController::Execute(OskaryPlayerMainController* playerMainController,
                                       std::function<void()> onCompleted) {
    _playerMainController = playerMainController;
    _onCompleted = std::move(onCompleted);
    StartRoutine("CRT", CRT());
}

// Scale changes in this class go through here, so that Unsetup knows there is something to put
// back.
void OskaryLevelEndController::SetTimeScale(float scale) {
    _changedTimeScale = true;
    engine::Time::SetScale(scale);
}

engine::Routine OskaryLevelEndController::CRT() {
    if (OskaryPlayerMainController* player = _playerMainController.Get()) player->StartLastSlash();
    StartRoutine("CRTEmptyPowerBar", CRTEmptyPowerBar());
    StartRoutine("CRTSlash", CRTSlash());
    StartRoutine("CRTFlashEvent", CRTFlashEvent());
    StartRoutine("CRTTimeScale", CRTTimeScale());
    // With the default delays the completion comes about half a second in, well before the slow
    // motion starts at 1.6 seconds.
    co_await engine::Seconds(_slashEndDelay);

    OskaryLevelEndObjectController* block = _currentLevelEndObject.Get();
    const OskaryPlayerMainController* player = _playerMainController.Get();
    // The charge is read from the katana, not from the bar, which CRTEmptyPowerBar is draining
    // meanwhile. Without a player or katana it counts as 0, the worst result.
    const OskaryPlayerKatanaController* katana = player ? player->KatanaController() : nullptr;
    const float charge = katana ? katana->CurrentKatanaChargeValueNormalized() : 0.0f;
    const int outcomes = block ? block->ObjectCount() : 1;
    // Rounds down, so the best outcome needs a full charge: with 5 outcomes, 0.6 gives floor(2.4)
    // = 2, 0.99 gives 3 and 1.0 gives 4.
    const int index = static_cast<int>(std::floor(charge * float(outcomes - 1)));

    const bool positive = index >= _indexThreshold;
    (positive ? OnPositiveFeedback : OnNegativeFeedback).Invoke();
    for (const auto& character : _endCharacterList) {
        if (OskaryEndCharacterController* onlooker = character.Get()) {
            if (positive)
                onlooker->SetReactionPositive();
            else
                onlooker->SetReactionNegative();
        }
    }
    if (block) block->Deactivate(index);
    OnObjectDeactivate.Invoke();
    OnObjectDeactivateInt.Invoke(index);

    if (_timeDelayToFloatingText > 0.0f) co_await engine::Seconds(_timeDelayToFloatingText);
    // Even the worst outcome, index 0, pays one share: at 200 per state, index 0 pays 200 and
    // index 2 pays 600. An amount below 1 skips the events but still completes.
    const int amount = _currencyPerState * (index + 1);
    if (amount >= 1) {
        OnCurrencyGain.Invoke(amount);
        OnCurrencyGainString.Invoke(_currencyPrefix + std::to_string(amount));
    }
    // Emptied before the call, so it runs once, and a callback that leads to Unsetup or a new
    // Execute doesn't overwrite the function being run.
    if (auto completed = std::exchange(_onCompleted, nullptr)) completed();
}

engine::Routine OskaryLevelEndController::CRTEmptyPowerBar() {
    OskaryPlayerKatanaView* view = _katanaView.Get();
    if (!view) co_return;
    // Read once, because scaling the bar's current value every frame would compound the curve.
    const float start = view->Value();
    // Unscaled time keeps the drain's length the same while CRTTimeScale slows or stops the game.
    // A time of 0 skips the loop, and with it the division.
    for (float t = 0.0f; t < _powerBarEmptyTime; t += engine::Time::UnscaledDelta()) {
        if (OskaryPlayerKatanaView* bar = _katanaView.Get())
            bar->SetValue(start * _powerBarEmptyCurve.Evaluate(t / _powerBarEmptyTime));
        co_await engine::NextFrame();
    }
    // Ends on exactly 0, whatever the curve's last sample was.
    if (OskaryPlayerKatanaView* bar = _katanaView.Get()) bar->SetValue(0.0f);
}

engine::Routine OskaryLevelEndController::CRTSlash() {
    co_await engine::Seconds(_slashEventDelay);
    OnSlashDelayed.Invoke();
}

engine::Routine OskaryLevelEndController::CRTFlashEvent() {
    co_await engine::Seconds(_flashEventDelay);
    OnFlashDelayed.Invoke();
}

engine::Routine OskaryLevelEndController::CRTTimeScale() {
    co_await engine::Seconds(_timeScaleDelay);
    if (_timeScaleZeroRealtimeDuration > 0.0f) {
        SetTimeScale(0.0f);
        // Has to wait in real time: at scale 0 a wait in game time would never end.
        co_await engine::RealSeconds(_timeScaleZeroRealtimeDuration);
    }
    // A pause holds the curve where it is; writing the scale then would run the paused game.
    float t = 0.0f;
    while (t < _timeScaleRealtimeDuration) {
        if (!IsGamePaused()) {
            SetTimeScale(_timeScaleCurve.Evaluate(t / _timeScaleRealtimeDuration));
            t += engine::Time::UnscaledDelta();
        }
        co_await engine::NextFrame();
    }
    while (IsGamePaused()) co_await engine::NextFrame();
    // Lands on the curve's end, since the loop stops short of it. A curve that doesn't end at 1
    // leaves the game at that speed until Unsetup.
    SetTimeScale(_timeScaleCurve.Evaluate(1.0f));
}
