/*
 * Keeps a toggle's on state, its mark and its group in agreement. A click or setter goes through
 * Set, which consults the group before switching off, stores the state, and has the group turn the
 * other toggles off before this toggle's own event fires. A group knows a toggle only while that
 * toggle is enabled: Enabled and SetGroup register it, Disabled takes it out.
 */
#include "engine/ui/toggle.h"

namespace engine {

DESCRIBE(Toggle, Selectable) {
    FIELDS(_isOn, _graphic, _group, onValueChanged);
    OPERATIONS(SetIsOn);
}
DESCRIBE(ToggleGroup, Component) {
    FIELDS(_allowSwitchOff);
    OPERATIONS(SetAllTogglesOff);
}

void Toggle::Enabled() {
    Selectable::Enabled();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        // Two toggles authored on in one group: the later one wins.
        if (_isOn) group->TurnedOn(*this);
    }
    ShowMark();
}

void Toggle::Disabled() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
    Selectable::Disabled();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    // An inactive toggle only remembers its group here; Enabled registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn) group->TurnedOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* group = IsActiveAndEnabled() ? _group.Get() : nullptr;
    // Refuses only when this toggle is the sole one on. For an inactive toggle `group` is null, so
    // it changes freely.
    if (!on && group && !group->AllowSwitchOff()) {
        const auto active = group->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    // Stored before any event goes out, so listeners see the new value. With A on and B switched
    // on, A reports false first, then B reports true if it notifies.
    _isOn = on;
    ShowMark();
    if (on && group) group->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowMark() {
    if (Graphic* mark = _graphic.Get()) mark->SetIsEnabled(_isOn);
}

void Toggle::PointerClicked(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const Ref<Toggle>& known : _toggles) {
        if (known.Get() == &toggle) return;
    }
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Empty references are dropped in the same sweep.
    std::erase_if(_toggles, [&](const Ref<Toggle>& known) { return !known || known.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Walks a copy, since a listener may enable or disable toggles and so change _toggles.
    for (const Ref<Toggle>& known : std::vector<Ref<Toggle>>(_toggles)) {
        Toggle* other = known.Get();
        if (other && other != &toggle && other->IsOn()) {
            other->_isOn = false;
            other->ShowMark();
            other->onValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& known : _toggles) {
        if (Toggle* toggle = known.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& known : std::vector<Ref<Toggle>>(_toggles)) {
        if (Toggle* toggle = known.Get(); toggle && toggle->IsOn()) {
            // Written directly, because Set would refuse to turn off the last toggle of a group
            // that forbids it.
            toggle->_isOn = false;
            toggle->ShowMark();
            toggle->onValueChanged.Invoke(false);
        }
    }
}

}  // namespace engine
