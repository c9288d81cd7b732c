// Components that connect the developer options to the game: feature listeners, the field writer that
// copies reflected values into components, and the bridge that gives the data back its earlier values.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/reflect/value.h"
#include "interface/developer_options/developer_options_data.h"

class InputGridUnlockController;

namespace Quorvane::DeveloperOptions {

// Opens the overlay when the unlock grid reports the developer options' sequence.
class DeveloperOptionsActivationBridge : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsActivationBridge>& type);

    void OnIDUnlocked(const std::string& id);

    engine::Ref<::InputGridUnlockController> InputGridUnlockController;
    std::string DeveloperOptionsID = "Tuning";  // the ID of the grid's sequence for the developer options

private:
    void Enabled() override;
};

// Hears the changes of one feature's properties exactly while enabled.
class DeveloperOptionsFeatureBridgeControllerBase : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsFeatureBridgeControllerBase>& type);

    virtual void OnFeatureChanged(std::string propertyID, DeveloperOptionsDataSerializableBase* property) = 0;

    std::string FeatureID;

protected:
    void Enabled() override;
    void Disabled() override;
};

class DeveloperOptionsFeatureBridgeControllerTest : public DeveloperOptionsFeatureBridgeControllerBase {
public:
    static void Describe(engine::Type<DeveloperOptionsFeatureBridgeControllerTest>& type);
    void OnFeatureChanged(std::string propertyID, DeveloperOptionsDataSerializableBase* property) override;
};

// Snapshots every property when enabled and writes the values back, without events, when disabled.
class DeveloperOptionsFeatureValueRestoreBridge : public engine::Component {
public:
    struct StringObjectPair {
        std::string String;  // the property ID
        engine::Value Object;
    };

    static void Describe(engine::Type<DeveloperOptionsFeatureValueRestoreBridge>& type);

    bool RestoreCurrentValuesOnGameplayEnd = true;

private:
    void Enabled() override;
    void Disabled() override;

    std::map<std::string, std::vector<StringObjectPair>> _defaultFeatureDataDict;
    engine::Ref<DeveloperOptionsDataManager> _data;
};

// Copies each reflected change into the named public field of the first active component of the named type.
class DeveloperOptionsReflectionValueChangeController : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsReflectionValueChangeController>& type);

private:
    void Created() override;
    void OnAnyPropertyChanged(DeveloperOptionsDataSerializableBase* property);
};

// A target for reflected values that logs each new one at the end of its frame.
class DeveloperOptionsReflectionValueChangeTest : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsReflectionValueChangeTest>& type);

    int Value = 0;

private:
    void Created() override;
    void EndOfFrame() override;

    int _lastValue = 0;
};

}  // namespace Quorvane::DeveloperOptions
