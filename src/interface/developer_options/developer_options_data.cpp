/*
 * Describes the option types to the reflection system and implements the lookups by ID on features
 * and their properties. The typed values themselves live in the property header; here a feature
 * finds one and hands it a boxed value, or resets its whole list. These writes go straight to the
 * data and raise no change event, so neither views nor feature listeners hear of them.
 */
#include "interface/developer_options/developer_options_data.h"

#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "engine/reflect/type.h"

DESCRIBE_RECORD(Quorvane::DeveloperOptions::DeveloperOptionsDataSerializableBase) {
    FIELDS(ID, TitleText, DescriptionText, UseReflection, ReflectionNamesList);
}

// The templates between a leaf and the base are not described here, so each leaf names the base as
// its parent and lists the templates' fields itself.
#define DEVOPS_VALUE(Name)                                                       \
    DESCRIBE(Quorvane::DeveloperOptions::Name,                                   \
             Quorvane::DeveloperOptions::DeveloperOptionsDataSerializableBase) { \
        FIELDS(CurrentValue, DefaultValue);                                      \
    }
// For the leaves with limits, which also list the two bounds. A new limited type needs a line
// below as well as its class in the header.
#define DEVOPS_LIMITED(Name)                                                     \
    DESCRIBE(Quorvane::DeveloperOptions::Name,                                   \
             Quorvane::DeveloperOptions::DeveloperOptionsDataSerializableBase) { \
        FIELDS(CurrentValue, DefaultValue, MinimumValue, MaximumValue);          \
    }

DEVOPS_VALUE(DevOpsBool)
DEVOPS_VALUE(DevOpsString)
DEVOPS_VALUE(DevOpsColor)
DEVOPS_VALUE(DevOpsFloat)
DEVOPS_VALUE(DevOpsInt)
DEVOPS_VALUE(DevOpsVector2)
DEVOPS_VALUE(DevOpsVector3)
DEVOPS_VALUE(DevOpsVector2Int)
DEVOPS_LIMITED(DevOpsLimitedFloat)
DEVOPS_LIMITED(DevOpsLimitedInt)
DEVOPS_LIMITED(DevOpsLimitedVector2)
DEVOPS_LIMITED(DevOpsLimitedVector2Int)
DEVOPS_LIMITED(DevOpsLimitedVector3)

#undef DEVOPS_VALUE
#undef DEVOPS_LIMITED

DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsDataSO, engine::DataAsset) {
    FIELDS(ID, TitleText, DescriptionText, PropertyList);
    OPERATIONS(ResetAllProperties);
}

DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsDataManager, engine::DataAsset) { FIELDS(FeatureList); }

namespace Quorvane::DeveloperOptions {

DeveloperOptionsDataSerializableBase* DeveloperOptionsDataSO::GetPropertyByID(const std::string& id) {
    // Empty entries are skipped. When two properties share an ID, the later one cannot be reached
    // by it.
    for (auto& property : PropertyList)
        if (property && property->ID == id) return property.Get();
    return nullptr;
}

void DeveloperOptionsDataSO::SetPropertyValue(const std::string& id, const engine::Value& value) {
    if (auto* property = GetPropertyByID(id)) property->SetCurrentValueFromObject(value);
}

void DeveloperOptionsDataSO::ResetAllProperties() {
    // Copies the defaults as they are, so a default outside a property's limits is not clamped.
    for (auto& property : PropertyList)
        if (property) property->ResetToDefault();
}

DeveloperOptionsDataSO* DeveloperOptionsDataManager::GetFeatureByID(const std::string& id) {
    for (auto& feature : FeatureList)
        if (feature && feature->ID == id) return feature.Get();
    return nullptr;
}

}  // namespace Quorvane::DeveloperOptions
