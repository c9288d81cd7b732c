// Praise spawners: SpawnCustomFloatingTextsController shows each word of its list once before any
// repeats; SpawnFloatingTextEffect cycles its list (or draws from it) and can place the word over an object.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/rect_transform.h"

class SpawnCustomFloatingTextsController : public engine::Component {
public:
    static void Describe(engine::Type<SpawnCustomFloatingTextsController>& type);
    // Nothing with an empty list.
    void Spawn();

    std::vector<std::string> TextList{"Fantastic!", "Great!", "Awesome!", "Wow!", "Amazing!"};

private:
    std::vector<std::string> _texts;  // not yet shown
};

class SpawnFloatingTextEffect : public engine::Component {
public:
    static void Describe(engine::Type<SpawnFloatingTextEffect>& type);
    // Round robin starts at the second text. Nothing with an empty list.
    void Spawn();
    void Spawn(std::string text);
    // At the screen point of WorldToScreenTransform, seen by the camera of CameraManager.
    void SpawnOnReferenceWorldToScreenPosition(std::string text);

    engine::Ref<engine::RectTransform> RootTransform;
    engine::Ref<engine::GameObject> Prefab;
    bool UseRandomSampling = false;
    engine::Ref<engine::Transform> WorldToScreenTransform;
    std::vector<std::string> TextList{"Nice!", "Cool!", "Great!", "Awesome!"};

private:
    int _currentIndex = 0;
};
