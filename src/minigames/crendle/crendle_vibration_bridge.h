// Crendle's haptics: a medium tap for each shot, a light one for a ball's first glass, success on the win.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class VibrationManager;
class CrendleBall;

class CrendleVibrationBridge : public engine::Component {
public:
    static void Describe(engine::Type<CrendleVibrationBridge>& type);

    // Read once, when the bridge starts.
    bool VibrateOnBallCollideGlass = true;
    bool VibrateOnBallFired = true;
    bool VibrateOnGameWon = true;

private:
    void Started() override;
    void OnBallFired(CrendleBall* ball);
    void OnBallCollidedFirstGlass();
    void OnGameWon(int levelIndex);

    engine::Ref<VibrationManager> _vm;
};
