// Helpers on scene objects: layer tests, component searches, the first pointer and the standard material's
// modes.
#pragma once

#include <span>

#include "engine/content/layer_mask.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

namespace engine {
class Material;
}

class PhysicsUtilityQel {
public:
    static bool IsInLayerMask(const engine::GameObject& go, engine::LayerMask mask) {
        return mask.Contains(go.Layer());
    }
    static bool ContainsObjectLayer(engine::LayerMask mask, const engine::GameObject& go) {
        return IsInLayerMask(go, mask);
    }
};

class MonoUtilityQel {
public:
    // In array order, the first component of type T on an object or below it, inactive ones included.
    template <class T>
    static T* FindComponentInObjects(std::span<engine::GameObject* const> objects) {
        for (engine::GameObject* object : objects) {
            if (!object) continue;
            if (T* found = object->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& o) {
        if (T* found = o.GetComponent<T>()) return *found;
        return o.AddComponent<T>();
    }
    template <class T>
    static T& GetOrAddComponent(engine::Component& t) {
        return GetOrAddComponent<T>(t.GetGameObject());
    }
};

class CrossMobileInputUtilityQel {
public:
    // Touch 0 while a finger is down, else the mouse; pixels with z = 0.
    static engine::Vector3 GetFirstMouseTouchPosition() {
        const engine::Input& input = engine::World::Current().GetInput();
        const engine::Vector2 at =
            input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
        return {at.x, at.y, 0.0f};
    }
};

class StandardShaderUtilityQel {
public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
    FRIEND_ENUM_NAMES(BlendMode, Opaque, Cutout, Fade, Transparent)

    // Sets the mode float, blend codes, depth writing, keywords and render queue of a standard material.
    static void ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode);
};
