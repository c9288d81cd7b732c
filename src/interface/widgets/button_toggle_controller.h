// A button with two states and a look for each, flipped by clicks or set by scene events.
#pragma once

#include "core/events/scene_events.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/ui/selectable.h"

class ButtonToggleController : public engine::Component {
public:
    static void Describe(engine::Type<ButtonToggleController>& type);
    bool IsActive() const { return _isActive; }
    // A change switches the two looks, then raises OnSetActive or OnSetInactive, then OnSetActiveValue.
    void SetIsActive(bool value);
    void ToggleActive() { SetIsActive(!_isActive); }
    void SetActiveValue(bool value) { SetIsActive(value); }
    void SetActive() { SetIsActive(true); }
    void SetInactive() { SetIsActive(false); }

    engine::SceneEvent<> OnSetActive;
    engine::SceneEvent<> OnSetInactive;
    SceneEventBool OnSetActiveValue;

private:
    // With both defaults true, creation changes nothing: the looks keep their authored states.
    void Created() override;
    void AuthoringReset() override { _button = GetComponent<engine::Button>(); }

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _activeObject;
    engine::Ref<engine::GameObject> _inactiveObject;
    bool _initialIsActive = true;
    bool _isActive = true;
};
