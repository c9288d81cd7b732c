/*
 * Connects the developer options to the rest of the scene. The activation bridge opens them when
 * its ID is unlocked, feature bridges listen to one feature while enabled, and the restore bridge
 * records property values on enabling and puts them back on disabling. The reflection controller
 * writes a changed property into a component's field found by name. The shared Controller() helper
 * throws when the scene has no options controller, so one must exist before a bridge calls it.
 */
#include "interface/developer_options/developer_options_bridges.h"

#include <exception>
#include <stdexcept>

#include "engine/log/log.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"
#include "interface/developer_options/developer_options_controller.h"
#include "interface/developer_options/input_grid_unlock_controller.h"

DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsActivationBridge, engine::Component) {
    FIELDS(InputGridUnlockController, DeveloperOptionsID);
    OPERATIONS(OnIDUnlocked);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsFeatureBridgeControllerBase, engine::Component) {
    FIELDS(FeatureID);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsFeatureBridgeControllerTest,
         Quorvane::DeveloperOptions::DeveloperOptionsFeatureBridgeControllerBase) {}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsFeatureValueRestoreBridge, engine::Component) {
    FIELDS(_data, RestoreCurrentValuesOnGameplayEnd);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsReflectionValueChangeController, engine::Component) {}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsReflectionValueChangeTest, engine::Component) {
    FIELDS(Value, _lastValue);
}

namespace Quorvane::DeveloperOptions {

namespace {
DeveloperOptionsController& Controller() {
    auto* controller = DeveloperOptionsController::Instance();
    if (!controller) throw engine::EmptyReference("the scene has no DeveloperOptionsController");
    return *controller;
}
}  // namespace

void DeveloperOptionsActivationBridge::Enabled() {
    InputGridUnlockController->OnIDUnlocked.AddListener(this,
                                                        &DeveloperOptionsActivationBridge::OnIDUnlocked);
}

void DeveloperOptionsActivationBridge::OnIDUnlocked(const std::string& id) {
    // Other IDs are ignored, so several bridges can listen to one grid, each waiting for its own.
    if (id == DeveloperOptionsID) Controller().SetVisible(true);
}

void DeveloperOptionsFeatureBridgeControllerBase::Enabled() {
    // Disabled reads FeatureID again to unsubscribe, so the ID must not change while the bridge is
    // enabled.
    Controller().Subscribe(FeatureID, this, &DeveloperOptionsFeatureBridgeControllerBase::OnFeatureChanged);
}

void DeveloperOptionsFeatureBridgeControllerBase::Disabled() {
    // The controller may already be gone when a scene is torn down. Then there is nothing to
    // unsubscribe from, whereas Controller() would throw.
    if (auto* controller = DeveloperOptionsController::RawInstance())
        controller->Unsubscribe(FeatureID, this,
                                &DeveloperOptionsFeatureBridgeControllerBase::OnFeatureChanged);
}

void DeveloperOptionsFeatureBridgeControllerTest::OnFeatureChanged(std::string propertyID,
                                                                   DeveloperOptionsDataSerializableBase*) {
    engine::Log::Info("On property ID changed \"" + propertyID + "\"", this);
}

void DeveloperOptionsFeatureValueRestoreBridge::Enabled() {
    if (!RestoreCurrentValuesOnGameplayEnd) return;
    // Each enabling takes a new snapshot. Entries left from the last one would collide with the
    // same IDs below and raise the duplicate error.
    _defaultFeatureDataDict.clear();
    // Kept so that Disabled can restore the values without going through the controller.
    _data = Controller().Data;
    if (!_data) return;
    for (const auto& feature : _data->FeatureList) {
        if (!feature) continue;
        std::vector<StringObjectPair> pairs;
        for (const auto& property : feature->PropertyList)
            if (property) pairs.push_back({property->ID, property->GetCurrentValueAsObject()});
        // The snapshot is keyed by feature ID, so two features sharing one could not be told apart
        // when restoring. emplace keeps the first and returns false for the second.
        if (!_defaultFeatureDataDict.emplace(feature->ID, std::move(pairs)).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + feature->ID);
    }
}

void DeveloperOptionsFeatureValueRestoreBridge::Disabled() {
    // The flag is read again here, so clearing it while enabled keeps the changed values.
    if (!RestoreCurrentValuesOnGameplayEnd || !_data) return;
    for (const auto& [featureID, pairs] : _defaultFeatureDataDict) {
        // Looked up again by ID because the data may have changed since the snapshot: features and
        // properties no longer found are skipped, and ones added later keep their values.
        auto* feature = _data->GetFeatureByID(featureID);
        if (!feature) continue;
        for (const auto& pair : pairs)
            if (auto* property = feature->GetPropertyByID(pair.String))
                property->SetCurrentValueFromObject(pair.Object);
    }
}

void DeveloperOptionsReflectionValueChangeController::Created() {
    Controller().OnAnyPropertyChanged.AddListener(
        this, &DeveloperOptionsReflectionValueChangeController::OnAnyPropertyChanged);
}

void DeveloperOptionsReflectionValueChangeController::OnAnyPropertyChanged(
    DeveloperOptionsDataSerializableBase* property) {
    if (!property) return;
    // A standard exception from a bad mapping is logged below and goes no further, so it does not
    // reach the code that raised the event.
    try {
        const auto& names = property->ReflectionNamesList;
        if (names.empty())
            throw std::out_of_range("the reflection names list of \"" + property->ID + "\" is empty");
        // The first name is the component type and the second its field: {"Lamp", "Range"} writes
        // to Range of the first Lamp in the world and leaves any others alone. An unknown type,
        // one that is not a component, or a type with no instance ends quietly, while a wrong
        // field or value is reported.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(names[0]);
        if (!type || !type->IsA(engine::TypeOf<engine::Component>())) return;
        engine::Component* target = engine::World::Current().FindFirst(*type);
        if (!target) return;
        if (names.size() < 2)
            throw std::out_of_range("the reflection names list of \"" + property->ID +
                                    "\" names no field of " + type->Name());
        const engine::FieldInfo* field = type->FindField(names[1]);
        // Here set is tested for being present, which tells whether the field can be written at
        // all; its result below tells whether it took this value.
        if (!field || !field->isPublic || !field->set)
            throw std::invalid_argument(type->Name() + " has no public field \"" + names[1] + "\"");
        if (!field->set(target, property->GetCurrentValueAsObject()))
            throw std::invalid_argument("the field " + type->Name() + "." + names[1] + " of type " +
                                        field->typeName + " does not take the value of \"" + property->ID +
                                        "\"");
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what(), this);
    }
}

void DeveloperOptionsReflectionValueChangeTest::Created() {
    engine::Log::Info("Log type " + engine::TypeOf<DeveloperOptionsReflectionValueChangeTest>().FullName(),
                      this);
}

void DeveloperOptionsReflectionValueChangeTest::EndOfFrame() {
    // Comparing once at the end of the frame logs several changes within it as one, with the last
    // value, and a change that was undone in the same frame not at all.
    if (Value == _lastValue) return;
    _lastValue = Value;
    engine::Log::Info("Value changed to " + std::to_string(Value), this);
}

}  // namespace Quorvane::DeveloperOptions
