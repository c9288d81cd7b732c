// Scene events for an object's own moments: enabled again, disabled, destroyed during play.
#pragma once

#include "engine/object/component.h"

// Fires on every enable but the first, unless asked to fire on the first one too.
class EnableTrigger : public engine::Component {
public:
    static void Describe(engine::Type<EnableTrigger>& type);

    bool TriggerOnFirstEnable = false;
    engine::SceneEvent<> OnEnableEvent;

private:
    void Enabled() override;
    void Disabled() override;

    bool _wasDisabled = false;
};

// Fires on every disable, or only on the first one; never for the disables of quitting.
class DisableTrigger : public engine::Component {
public:
    static void Describe(engine::Type<DisableTrigger>& type);

    bool TriggerOnFirstDisable = false;
    engine::SceneEvent<> OnDisableEvent;

private:
    void Disabled() override;
    void ApplicationQuitting() override;

    bool _wasDisabled = false;
    bool _isQuitting = false;
};

// Fires when its object is destroyed, by default only while a level is played.
class DestroyTrigger : public engine::Component {
public:
    static void Describe(engine::Type<DestroyTrigger>& type);

    engine::SceneEvent<> OnDestroyEvent;

private:
    void Destroyed() override;
    void ApplicationQuitting() override;

    bool _allowOnlyInGameplay = true;
    bool _isQuitting = false;
};
