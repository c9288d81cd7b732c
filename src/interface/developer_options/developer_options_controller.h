// The scene's developer-options service: the overlay's visibility and the routing of every value change to
// the listeners of its feature and, for reflected properties, to the field writer.
#pragma once

#include <map>
#include <string>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "interface/developer_options/developer_options_data.h"

namespace Quorvane::DeveloperOptions {

class DeveloperOptionsView;

class DeveloperOptionsController : public engine::Component {
public:
    using FeatureEvent = SafeEvent<std::string, DeveloperOptionsDataSerializableBase*>;

    static void Describe(engine::Type<DeveloperOptionsController>& type);

    // The cached controller, else the first in the scene, which is cached and builds its overlay at once;
    // null when the scene has none.
    static DeveloperOptionsController* Instance();
    static DeveloperOptionsController* RawInstance();

    void SetVisible(bool value);

    // The feature's event is made on first use and stays once made.
    template <class C>
    bool Subscribe(const std::string& featureID, C* target,
                   void (C::*listener)(std::string, DeveloperOptionsDataSerializableBase*)) {
        return _onFeaturePropertyValueChangedDict[featureID].AddListener(target, listener);
    }
    template <class C>
    void Unsubscribe(const std::string& featureID, C* target,
                     void (C::*listener)(std::string, DeveloperOptionsDataSerializableBase*)) {
        if (auto found = _onFeaturePropertyValueChangedDict.find(featureID);
            found != _onFeaturePropertyValueChangedDict.end())
            found->second.RemoveListener(target, listener);
    }
    // Raises nothing for a feature that nobody ever subscribed to.
    void InvokeFeaturePropertyValueChanged(const std::string& featureID, const std::string& propertyID,
                                           DeveloperOptionsDataSerializableBase* newCurrentValue);

    engine::Ref<DeveloperOptionsDataManager> Data;
    engine::Ref<DeveloperOptionsView> View;
    bool IsVisible = false;
    SafeEvent<bool> OnIsVisibleChanged;
    SafeEvent<DeveloperOptionsDataSerializableBase*> OnAnyPropertyChanged;

private:
    std::map<std::string, FeatureEvent> _onFeaturePropertyValueChangedDict;
};

}  // namespace Quorvane::DeveloperOptions
