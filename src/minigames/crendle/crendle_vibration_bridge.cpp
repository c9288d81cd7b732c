/*
 * Links game events to haptics: Started subscribes one handler for each enabled flag, and the
 * handlers pass a fixed feedback type to the vibration manager.
 */
#include "minigames/crendle/crendle_vibration_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "effects/haptics/vibration_manager.h"
#include "minigames/crendle/crendle_cannon_manager.h"

DESCRIBE(CrendleVibrationBridge, engine::Component) {
    FIELDS(_vm, VibrateOnBallCollideGlass, VibrateOnBallFired, VibrateOnGameWon);
}

void CrendleVibrationBridge::Started() {
    // Looked up once; without a manager the handlers stay subscribed and do nothing.
    _vm = VibrationManager::Instance();
    // Needed whichever flags are set, so the cannon manager must exist before this runs.
    CrendleCannonManager& cannon = Must(CrendleCannonManager::Instance());
    // A change of the current ball serves as the sign of a shot; the ball itself is not used.
    if (VibrateOnBallFired)
        cannon.OnCurrentBallChanged.AddListener(this, &CrendleVibrationBridge::OnBallFired);
    if (VibrateOnGameWon)
        Must(GameplayManager::Instance()).OnGameWon.AddListener(this, &CrendleVibrationBridge::OnGameWon);
    if (VibrateOnBallCollideGlass)
        cannon.OnBallCollidedFirstGlassEvent.AddListener(this,
                                                         &CrendleVibrationBridge::OnBallCollidedFirstGlass);
}

void CrendleVibrationBridge::OnBallFired(CrendleBall* /*ball*/) {
    if (_vm) _vm->Vibrate(HapticFeedbackType::MediumImpact);
}

void CrendleVibrationBridge::OnBallCollidedFirstGlass() {
    if (_vm) _vm->Vibrate(HapticFeedbackType::LightImpact);
}

void CrendleVibrationBridge::OnGameWon(int /*levelIndex*/) {
    if (_vm) _vm->Vibrate(HapticFeedbackType::Success);
}
