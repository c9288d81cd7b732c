// The scene's registry of transforms by string ID, and the element that registers its own transform.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/ui/rect_transform.h"

class TransformCacheController : public engine::Component {
public:
    static void Describe(engine::Type<TransformCacheController>& type);
    // The stored instance, else the first one in the scene.
    static TransformCacheController* Instance();

    // The first registration of an ID wins in each map until the ID is unregistered.
    void Register(const std::string& id, engine::Transform* transform);
    // A canvas element goes into both maps.
    void Register(const std::string& id, engine::RectTransform* transform);
    // Removes the ID from both maps, whoever registered it.
    void Unregister(const std::string& id);
    // Null for an unknown ID or a destroyed transform.
    engine::Transform* GetTransformForID(const std::string& id) const;
    // Null as well for an ID registered with a plain transform.
    engine::RectTransform* GetRectTransformForID(const std::string& id) const;

private:
    std::unordered_map<std::string, engine::Ref<engine::Transform>> _idToTransformDict;
    std::unordered_map<std::string, engine::Ref<engine::RectTransform>> _idToRectTransformDict;
};

class TransformCacheElement : public engine::Component {
public:
    static void Describe(engine::Type<TransformCacheElement>& type);

    std::string ID;
    engine::Ref<engine::Transform> Transform;
    // Filled on canvas elements only.
    engine::Ref<engine::RectTransform> RectTransform;

private:
    // Registers ID with the rect transform when there is one, else with the transform.
    void Started() override;
    void Destroyed() override;
    void AuthoringReset() override;
};
