// SceneColorSetupObjectBase: the base of scene objects that recolour themselves by code on every theme
// change.
#pragma once

#include "engine/object/component.h"

class SceneColorSetupObjectBase : public engine::Component {
public:
    static void Describe(engine::Type<SceneColorSetupObjectBase>& type);

    // Start: once, when it starts, listening from then on; EnableDisable: each time it is enabled, listening
    // while enabled.
    enum class SceneColorSetupType { Start = 0, EnableDisable = 1 };
    FRIEND_ENUM_NAMES(SceneColorSetupType, Start, EnableDisable)

    // The subclass's recolouring, at set-up and on every theme change.
    virtual void RefreshColors() = 0;

    SceneColorSetupType SetupType = SceneColorSetupType::Start;

private:
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void Setup();
    void StopListening();
};
