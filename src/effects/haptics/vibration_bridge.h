// Haptics that follow the game flow: a lost life, a lost level and a won level.
#pragma once

#include "effects/haptics/haptic_feedback_type.h"
#include "engine/object/component.h"

class VibrationManager;

class VibrationBridge : public engine::Component {
public:
    static void Describe(engine::Type<VibrationBridge>& type);

    // Read only when the bridge starts.
    bool VibrateOnLifeLost = true;
    HapticFeedbackType LifeLostHapticType = HapticFeedbackType::Warning;
    bool VibrateOnGameOver = true;
    HapticFeedbackType GameWonHapticType = HapticFeedbackType::Success;
    bool VibrateOnGameWon = true;
    HapticFeedbackType GameOverHapticType = HapticFeedbackType::Failure;

private:
    void Started() override;
    void OnLifeLost(int livesLeft);
    void OnGameOver(int levelIndex);
    void OnGameWon(int levelIndex);

    engine::Ref<VibrationManager> _vm;
};

// Haptics by string ID from a table, with an optional shortest gap between two of them.
class VibrationEmitController : public engine::Component {
public:
    static void Describe(engine::Type<VibrationEmitController>& type);

    struct VibrationData {
        static void Describe(engine::Type<VibrationData>& type);
        std::string ID = "id";
        HapticFeedbackType HapticType = HapticFeedbackType::LightImpact;
    };

    static VibrationEmitController* Instance();
    // The gap test; a pass starts a new gap.
    bool CanVibrate();
    // An unknown ID plays nothing, silently, yet uses up the gap.
    static void Vibrate(const std::string& id);
    static void Vibrate(HapticFeedbackType hapticType);

    bool UseGlobalTimeLimitBetweenVibrations = false;
    float GlobalTimeLimitBetweenVibrations = 0.1f;  // seconds of game time
    std::vector<VibrationData> VibrationDataList;

private:
    float _lastVibrationTime = -1.0f;
};

// Lets scene events ask the emit controller for a haptic.
class VibrationEmitInvoker : public engine::Component {
public:
    static void Describe(engine::Type<VibrationEmitInvoker>& type);

    void Vibrate();
    void Vibrate(const std::string& id);
    void Vibrate(HapticFeedbackType hapticType);

    std::string ID = "ID";
    bool UseID = true;
    HapticFeedbackType HapticType = HapticFeedbackType::LightImpact;
};
