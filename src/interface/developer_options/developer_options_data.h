// The developer options' data: a feature is one page of typed properties, the manager lists the features.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/ref/ref.h"
#include "engine/reflect/poly.h"
#include "interface/developer_options/developer_options_property.h"

namespace Quorvane::DeveloperOptions {

class DeveloperOptionsDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<DeveloperOptionsDataSO>& type);

    // The first property of that ID; null when none.
    DeveloperOptionsDataSerializableBase* GetPropertyByID(const std::string& id);
    // Throws InvalidCastError for a box of another type; nothing for an unknown ID.
    void SetPropertyValue(const std::string& id, const engine::Value& value);
    void ResetAllProperties();

    std::string ID = "ID";
    std::string TitleText;
    std::string DescriptionText;
    std::vector<engine::Poly<DeveloperOptionsDataSerializableBase>> PropertyList;
};

class DeveloperOptionsDataManager : public engine::DataAsset {
public:
    static void Describe(engine::Type<DeveloperOptionsDataManager>& type);

    // The first feature of that ID; null when none.
    DeveloperOptionsDataSO* GetFeatureByID(const std::string& id);

    std::vector<engine::Ref<DeveloperOptionsDataSO>> FeatureList;
};

}  // namespace Quorvane::DeveloperOptions
