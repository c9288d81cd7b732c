/*
 * Carries two kinds of news between the overlay and the game: whether the overlay is shown, and
 * which option has changed. The first successful Instance call finds the scene's controller and
 * has its view build itself. From then on changes enter through InvokeFeaturePropertyValueChanged
 * and go out to the feature's listeners.
 */
#include "interface/developer_options/developer_options_controller.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/type.h"
#include "interface/developer_options/developer_options_view.h"

DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsController, engine::Component) {
    FIELDS(Data, View, IsVisible);
    OPERATIONS(SetVisible);
}

namespace Quorvane::DeveloperOptions {

DeveloperOptionsController* DeveloperOptionsController::Instance() {
    if (auto* cached = CachedSceneSingleton<DeveloperOptionsController>()) return cached;
    auto* found = engine::FindFirst<DeveloperOptionsController>();
    if (!found) return nullptr;
    // Stored before Setup, so that a call to Instance made during the building finds this
    // controller and does not build the overlay twice.
    StoreSceneSingleton(found);
    if (found->View) found->View->Setup(*found);
    return found;
}

// Reads the cache alone, without a scene search or any building, so it can be null while the scene
// does have a controller.
DeveloperOptionsController* DeveloperOptionsController::RawInstance() {
    return CachedSceneSingleton<DeveloperOptionsController>();
}

void DeveloperOptionsController::SetVisible(bool value) {
    if (value == IsVisible) return;
    // Set before the event, so that listeners reading IsVisible see the new state.
    IsVisible = value;
    OnIsVisibleChanged.Invoke(value);
}

void DeveloperOptionsController::InvokeFeaturePropertyValueChanged(
    const std::string& featureID, const std::string& propertyID,
    DeveloperOptionsDataSerializableBase* newCurrentValue) {
    auto found = _onFeaturePropertyValueChangedDict.find(featureID);
    if (found == _onFeaturePropertyValueChangedDict.end()) return;
    found->second.Invoke(propertyID, newCurrentValue);
    if (newCurrentValue && newCurrentValue->UseReflection) OnAnyPropertyChanged.Invoke(newCurrentValue);
}

}  // namespace Quorvane::DeveloperOptions
