/*
 * Builds the overlay from the data and switches between its pages. The controller calls Setup,
 * which stores the controller, follows its visibility and runs CreateData; that makes a button and
 * a page for each feature and, on the page, a view for each property whose type has a prefab. A
 * changed view calls back with its feature and property IDs, and the controller passes the change
 * to the game. Pages are kept by feature ID, and SetCurrentFeature uses that map to show one at a
 * time.
 */
#include "interface/developer_options/developer_options_view.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"
#include "interface/developer_options/developer_options_controller.h"
#include "interface/developer_options/developer_options_property_views.h"

DESCRIBE_RECORD(Quorvane::DeveloperOptions::DeveloperOptionsViewDataMappingController::ViewDataMapping) {
    FIELDS(TypeName, Prefab);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsViewDataMappingController, engine::Component) {
    FIELDS(ViewDataMappingList);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsFeatureView, engine::Component) {
    FIELDS(RootTransform, TitleText, DescriptionText, DescriptionRoot);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsView, engine::Component) {
    FIELDS(_controller, ViewDataMappingController, Canvas, CloseButton, FeatureRootTransform,
           PropertyRootTransform, FeatureButtonPrefab, PropertyRootPrefab, CurrentFeatureID);
    OPERATIONS(SetCurrentFeature, SetVisibleToController);
}

namespace Quorvane::DeveloperOptions {

engine::GameObject* DeveloperOptionsViewDataMappingController::GetPrefabForType(
    const engine::TypeInfo& type) const {
    // Compares the full type name exactly, so renaming or moving a property type breaks its
    // mapping. The first match decides, even if its prefab is empty, and null then means the same
    // as no mapping.
    for (const auto& mapping : ViewDataMappingList)
        if (mapping.TypeName == type.FullName()) return mapping.Prefab.Get();
    return nullptr;
}

void DeveloperOptionsFeatureView::Setup(DeveloperOptionsDataSO& feature) {
    if (TitleText) TitleText->SetText(feature.TitleText);
    if (DescriptionRoot) DescriptionRoot->SetActive(!feature.DescriptionText.empty());
    if (DescriptionText) DescriptionText->SetText(feature.DescriptionText);
}

void DeveloperOptionsView::Created() {
    if (Canvas) Canvas->SetIsEnabled(false);
    if (CloseButton)
        CallOnPress(CloseButton->GetGameObject(), this, [] {
            // Closes through the controller rather than by hiding the canvas here, so that
            // IsVisible stays in step and the next SetVisible(true) is not dropped as no change.
            if (auto* controller = DeveloperOptionsController::Instance()) controller->SetVisible(false);
        });
}

void DeveloperOptionsView::Setup(DeveloperOptionsController& controller) {
    // Must come before CreateData, which reads the data through the controller.
    _controller = controller;
    controller.OnIsVisibleChanged.AddListener(this, &DeveloperOptionsView::OnIsVisibleChanged);
    CreateData();
}

void DeveloperOptionsView::OnIsVisibleChanged(bool visible) {
    // Only the canvas is switched, so the pages and the chosen feature are kept while the overlay
    // is hidden.
    if (Canvas) Canvas->SetIsEnabled(visible);
}

// Needs Setup to have run, as the controller is used without a check.
void DeveloperOptionsView::SetVisibleToController(bool value) { _controller->SetVisible(value); }

void DeveloperOptionsView::OnPropertyValueChangedListener(const std::string& featureID,
                                                          const std::string& propertyID,
                                                          DeveloperOptionsDataSerializableBase* property) {
    _controller->InvokeFeaturePropertyValueChanged(featureID, propertyID, property);
}

void DeveloperOptionsView::CreateData() {
    auto& world = engine::World::Current();
    auto* data = _controller->Data.Get();
    if (!data) return;
    for (const auto& featureRef : data->FeatureList) {
        if (!featureRef) continue;
        DeveloperOptionsDataSO& feature = *featureRef;
        // A copy, which the callbacks below capture by value, because they run long after this
        // loop has ended.
        const std::string featureID = feature.ID;

        auto& button = world.Instantiate(*FeatureButtonPrefab, FeatureRootTransform.Get());
        if (auto* label = button.GetComponentInChildren<engine::Text>()) label->SetText(feature.TitleText);
        if (auto* pressable = button.GetComponentInChildren<engine::Button>())
            CallOnPress(pressable->GetGameObject(), this,
                        [this, featureID] { SetCurrentFeature(featureID); });

        auto& page = world.Instantiate(*PropertyRootPrefab, PropertyRootTransform.Get());
        auto* featureView = page.GetComponentInChildren<DeveloperOptionsFeatureView>(true);
        if (!featureView)
            throw engine::EmptyReference("the page template has no DeveloperOptionsFeatureView");
        featureView->Setup(feature);
        engine::GameObject& root = featureView->RootTransform->GetGameObject();
        // IDs must be unique among the features: a second page under the same ID ends the building
        // with an exception instead of replacing the first.
        if (!_featureIDToRootDict.emplace(featureID, root).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + featureID);

        for (auto& property : feature.PropertyList) {
            if (!property) continue;
            engine::GameObject* prefab = ViewDataMappingController
                                             ? ViewDataMappingController->GetPrefabForType(*property.Kind())
                                             : nullptr;
            // A type without a prefab costs only its own row: the error names the type and the
            // page goes on with the next property.
            if (!prefab) {
                engine::Log::Error("Prefab not found in ViewDataMappingController for property type " +
                                       property.Kind()->FullName(),
                                   this);
                continue;
            }
            auto& viewObject = world.Instantiate(*prefab, featureView->RootTransform.Get());
            auto* view = viewObject.GetComponentInChildren<DeveloperOptionsPropertyViewBase>(true);
            if (!view) continue;
            view->Setup(property.Get());
            const std::string propertyID = property->ID;
            // The listener keeps this plain pointer, so the property must stay in its data asset
            // for as long as the view can report changes.
            DeveloperOptionsDataSerializableBase* held = property.Get();
            view->OnCurrentValueChanged.AddListener(this, [this, featureID, propertyID, held] {
                OnPropertyValueChangedListener(featureID, propertyID, held);
            });
        }
        // Pages start hidden, so that the SetCurrentFeature call after the loop leaves only the
        // first one showing.
        root.SetActive(false);
    }
    // Looks only at the first entry: if that one is empty, no page is opened until a feature
    // button is pressed.
    if (!data->FeatureList.empty() && data->FeatureList.front())
        SetCurrentFeature(data->FeatureList.front()->ID);
}

// Hides the old page before showing the new one, so choosing the current feature again leaves it
// visible. An unknown ID is stored as well, but shows no page: going from "a" to an ID without a
// page hides "a" and leaves the page area empty.
void DeveloperOptionsView::SetCurrentFeature(std::string id) {
    if (auto found = _featureIDToRootDict.find(CurrentFeatureID);
        found != _featureIDToRootDict.end() && found->second)
        found->second->SetActive(false);
    CurrentFeatureID = std::move(id);
    if (auto found = _featureIDToRootDict.find(CurrentFeatureID);
        found != _featureIDToRootDict.end() && found->second)
        found->second->SetActive(true);
}

}  // namespace Quorvane::DeveloperOptions
