// Crendle's input switch: turns the ring's drag on a moment after a level starts and off while paused or
// over.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/ref_serializer.h"

class HorizontalPositionInput;

class CrendleInputManager : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<CrendleInputManager>& type);
    static CrendleInputManager* Instance();

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void DelaySetUseInput();

    bool CanUseInput() const;
    void SetCanUseInput(bool value);

    float DelayOnSetupBeforeCanUseInput = 0.25f;  // seconds of game time
    engine::Ref<::HorizontalPositionInput> HorizontalPositionInput;
};
