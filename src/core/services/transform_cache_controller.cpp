/*
 * Lets scene code find a transform by ID through a shared controller holding two maps, one for all
 * transforms and one for rect transforms. Elements enter themselves when started and remove their
 * ID when destroyed.
 */
#include "core/services/transform_cache_controller.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(TransformCacheController, engine::Component) {}

TransformCacheController* TransformCacheController::Instance() {
    return FindSceneSingleton<TransformCacheController>();
}

void TransformCacheController::Register(const std::string& id, engine::Transform* transform) {
    // The first registration of an ID wins; a later one is ignored until the ID is unregistered.
    _idToTransformDict.try_emplace(id, transform);
}

void TransformCacheController::Register(const std::string& id, engine::RectTransform* transform) {
    _idToRectTransformDict.try_emplace(id, transform);
    // A rect transform goes into both maps, so it is also found by the general lookup. An ID
    // registered with a plain transform gives null from the rect lookup.
    _idToTransformDict.try_emplace(id, transform);
}

void TransformCacheController::Unregister(const std::string& id) {
    _idToTransformDict.erase(id);
    _idToRectTransformDict.erase(id);
}

engine::Transform* TransformCacheController::GetTransformForID(const std::string& id) const {
    const auto found = _idToTransformDict.find(id);
    return found == _idToTransformDict.end() ? nullptr : found->second.Get();
}

engine::RectTransform* TransformCacheController::GetRectTransformForID(const std::string& id) const {
    const auto found = _idToRectTransformDict.find(id);
    return found == _idToRectTransformDict.end() ? nullptr : found->second.Get();
}

DESCRIBE(TransformCacheElement, engine::Component) { FIELDS(ID, Transform, RectTransform); }

void TransformCacheElement::AuthoringReset() {
    if (!Transform) Transform = &GetTransform();
    // The cast yields null on an object with a plain transform, leaving the field empty.
    if (!RectTransform) RectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void TransformCacheElement::Started() {
    TransformCacheController* cache = TransformCacheController::Instance();
    if (!cache) return;
    // The rect field is tested first because its overload fills both maps, whereas the plain one
    // would leave the rect lookup without an entry.
    if (RectTransform) {
        cache->Register(ID, RectTransform.Get());
    } else {
        cache->Register(ID, Transform.Get());
    }
}

void TransformCacheElement::Destroyed() {
    if (TransformCacheController* cache = TransformCacheController::Instance()) cache->Unregister(ID);
}
