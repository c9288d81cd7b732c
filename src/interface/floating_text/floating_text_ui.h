// The scene's spawner of floating texts: instantiates a text template (no pool) under a canvas element or
// in the world, writes its text and starts it.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/rect_transform.h"

class FloatingTextUI : public engine::Component {
public:
    static void Describe(engine::Type<FloatingTextUI>& type);
    // The stored instance while it lives, else the first in the scene; never creates one.
    static FloatingTextUI* Instance();

    // A null template means FloatingTextWordPrefab, a null root FloatingTextScreenMiddleRoot. Each returns
    // the new text's object.
    engine::GameObject* SpawnWorldSpaceFloatingText(std::string text, engine::Vector3 startPosition,
                                                    engine::GameObject* prefab = nullptr);
    // Starts at the root's pivot.
    engine::GameObject* SpawnScreenSpaceFloatingText(std::string text, engine::RectTransform* root = nullptr,
                                                     engine::GameObject* prefab = nullptr);
    // Starts at a world position: a screen point on an overlay canvas.
    engine::GameObject* SpawnScreenSpaceFloatingText(std::string text, engine::Vector3 startPosition,
                                                     engine::RectTransform* root, engine::GameObject* prefab);
    // Flies to the target's world position plus endOffset, taken once now.
    engine::GameObject* SpawnScreenSpaceFloatingText(std::string text, engine::RectTransform* root,
                                                     engine::GameObject* prefab, engine::Vector3 startPos,
                                                     engine::Vector3 startOffset, engine::Vector3 endOffset,
                                                     engine::Transform* endPositionTransform);
    engine::Ref<engine::GameObject> FloatingTextWordPrefab;
    engine::Ref<engine::RectTransform> FloatingTextScreenMiddleRoot;

private:
    engine::GameObject& Template(engine::GameObject* prefab) const;
    engine::Transform* Root(engine::RectTransform* root) const;
    static engine::GameObject* Begin(engine::GameObject& made, std::string text,
                                     const engine::Vector3* endPosition = nullptr);
};
