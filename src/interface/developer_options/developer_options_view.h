// The developer overlay: one button and one page per feature, one view per property, chosen by the
// property's type from a list of view templates.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "interface/developer_options/developer_options_data.h"

namespace Quorvane::DeveloperOptions {

class DeveloperOptionsController;

class DeveloperOptionsViewDataMappingController : public engine::Component {
public:
    struct ViewDataMapping {
        static void Describe(engine::Type<ViewDataMapping>& type);
        std::string TypeName;  // a property type's full name, "Quorvane.DeveloperOptions.DevOpsBool"
        engine::Ref<engine::GameObject> Prefab;
    };

    static void Describe(engine::Type<DeveloperOptionsViewDataMappingController>& type);

    // The template of the first mapping for the type's full name; null when none.
    engine::GameObject* GetPrefabForType(const engine::TypeInfo& type) const;

    std::vector<ViewDataMapping> ViewDataMappingList;
};

// One feature's page.
class DeveloperOptionsFeatureView : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsFeatureView>& type);
    void Setup(DeveloperOptionsDataSO& feature);

    engine::Ref<engine::Transform> RootTransform;  // its object is the page that shows and hides
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::GameObject> DescriptionRoot;
};

class DeveloperOptionsView : public engine::Component {
public:
    static void Describe(engine::Type<DeveloperOptionsView>& type);

    // Follows the controller's visibility and builds the overlay; a repeated feature ID throws.
    void Setup(DeveloperOptionsController& controller);
    void SetCurrentFeature(std::string id);
    void SetVisibleToController(bool value);
    void OnPropertyValueChangedListener(const std::string& featureID, const std::string& propertyID,
                                        DeveloperOptionsDataSerializableBase* property);

    engine::Ref<DeveloperOptionsViewDataMappingController> ViewDataMappingController;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Transform> FeatureRootTransform;
    engine::Ref<engine::Transform> PropertyRootTransform;
    engine::Ref<engine::GameObject> FeatureButtonPrefab;
    engine::Ref<engine::GameObject> PropertyRootPrefab;
    std::string CurrentFeatureID;

private:
    void Created() override;
    void CreateData();
    void OnIsVisibleChanged(bool visible);

    engine::Ref<DeveloperOptionsController> _controller;
    std::map<std::string, engine::Ref<engine::GameObject>> _featureIDToRootDict;
};

}  // namespace Quorvane::DeveloperOptions
