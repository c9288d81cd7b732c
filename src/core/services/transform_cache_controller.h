// The scene's registry of transforms by string ID, and the element that registers its own transform.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/object/component.h"
#include "engine/object/transform.h"

class TransformCacheController : public engine::Component {
public:
    static void Describe(engine::Type<TransformCacheController>& type);
    // The stored instance, else the first one in the scene.
    static TransformCacheController* Instance();

    // The first registration of an ID wins until the ID is unregistered.
    void Register(const std::string& id, engine::Transform* transform);
    // Removes the ID, whoever registered it.
    void Unregister(const std::string& id);
    // Null for an unknown ID or a destroyed transform.
    engine::Transform* GetTransformForID(const std::string& id) const;

private:
    std::unordered_map<std::string, engine::Ref<engine::Transform>> _idToTransformDict;
};

class TransformCacheElement : public engine::Component {
public:
    static void Describe(engine::Type<TransformCacheElement>& type);

    std::string ID;
    engine::Ref<engine::Transform> Transform;

private:
    void Started() override;
    void Destroyed() override;
    void AuthoringReset() override;
};
