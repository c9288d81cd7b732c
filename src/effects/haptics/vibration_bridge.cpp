/*
 * Turns game events and scene requests into haptics played by VibrationManager. VibrationBridge
 * listens for lost lives and the level's end and calls the manager directly, so the emit
 * controller's time limit neither holds it back nor counts it. VibrationEmitInvoker goes through
 * the static VibrationEmitController::Vibrate calls, which apply that limit first.
 */
#include "effects/haptics/vibration_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/lives_controller.h"
#include "core/utilities/scene_singleton.h"
#include "effects/haptics/vibration_manager.h"
#include "engine/object/world_time.h"

DESCRIBE(VibrationBridge, engine::Component) {
    FIELDS(_vm, VibrateOnLifeLost, LifeLostHapticType, VibrateOnGameOver, GameWonHapticType, VibrateOnGameWon,
           GameOverHapticType);
}

// The VibrateOn flags are read only here, so changing one later neither adds nor removes a
// listener. A scene may lack a LivesController, but the GameplayManager is required.
void VibrationBridge::Started() {
    _vm = VibrationManager::Instance();
    if (VibrateOnLifeLost)
        if (LivesController* lives = LivesController::Instance())
            lives->OnLifeLost.AddListener(this, &VibrationBridge::OnLifeLost);
    GameplayManager& manager = Must(GameplayManager::Instance());
    if (VibrateOnGameOver) manager.OnGameOver.AddListener(this, &VibrationBridge::OnGameOver);
    if (VibrateOnGameWon) manager.OnGameWon.AddListener(this, &VibrationBridge::OnGameWon);
}

// The last life gives no haptic of its own: the game over that follows has one.
void VibrationBridge::OnLifeLost(int livesLeft) {
    if (livesLeft > 0) _vm->Vibrate(LifeLostHapticType);
}

void VibrationBridge::OnGameOver(int /*levelIndex*/) { _vm->Vibrate(GameOverHapticType); }

void VibrationBridge::OnGameWon(int /*levelIndex*/) { _vm->Vibrate(GameWonHapticType); }

DESCRIBE_RECORD(VibrationEmitController::VibrationData) { FIELDS(ID, HapticType); }

DESCRIBE(VibrationEmitController, engine::Component) {
    FIELDS(UseGlobalTimeLimitBetweenVibrations, GlobalTimeLimitBetweenVibrations, _lastVibrationTime,
           VibrationDataList);
    OPERATIONS(CanVibrate);
}

VibrationEmitController* VibrationEmitController::Instance() {
    return FindSceneSingleton<VibrationEmitController>();
}

bool VibrationEmitController::CanVibrate() {
    if (!UseGlobalTimeLimitBetweenVibrations) return true;
    const float now = engine::Time::Now();
    if (_lastVibrationTime > now - GlobalTimeLimitBetweenVibrations) return false;
    _lastVibrationTime = now;
    return true;
}

void VibrationEmitController::Vibrate(const std::string& id) {
    VibrationEmitController& controller = Must(Instance());
    if (!controller.CanVibrate()) return;
    // The first entry with the ID decides the haptic; an ID not in the list plays nothing.
    for (const VibrationData& entry : controller.VibrationDataList) {
        if (entry.ID == id) {
            Must(VibrationManager::Instance()).Vibrate(entry.HapticType);
            return;
        }
    }
}

void VibrationEmitController::Vibrate(HapticFeedbackType hapticType) {
    if (Must(Instance()).CanVibrate()) Must(VibrationManager::Instance()).Vibrate(hapticType);
}

DESCRIBE(VibrationEmitInvoker, engine::Component) {
    FIELDS(ID, UseID, HapticType);
    // The three overloads share one name, so each is described by its signature.
    OVERLOAD(Vibrate, void());
    OVERLOAD(Vibrate, void(const std::string&));
    OVERLOAD(Vibrate, void(HapticFeedbackType));
}

// UseID chooses between the authored ID, looked up in the controller's list, and the authored
// haptic type, which needs no entry there.
void VibrationEmitInvoker::Vibrate() {
    if (UseID)
        VibrationEmitController::Vibrate(ID);
    else
        VibrationEmitController::Vibrate(HapticType);
}

void VibrationEmitInvoker::Vibrate(const std::string& id) { VibrationEmitController::Vibrate(id); }

void VibrationEmitInvoker::Vibrate(HapticFeedbackType hapticType) {
    VibrationEmitController::Vibrate(hapticType);
}
