// Plain carriers that let components find each other by ID or tag: an ID with tags, a scene tag source
// and a named holder of transforms.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

// An ID that relays filter contacts by; its tags are free for scene components.
class CustomID : public engine::Component {
public:
    static void Describe(engine::Type<CustomID>& type);

    std::string ID;
    std::vector<std::string> TagList;
};

// Marks the scene as containing its tag while its object is active.
class CustomTagSource : public engine::Component {
public:
    static void Describe(engine::Type<CustomTagSource>& type);

    const std::string& CustomTag() const { return _customTag; }

private:
    std::string _customTag;
};

// A named list of scene references.
class TransformReferenceHolder : public engine::Component {
public:
    static void Describe(engine::Type<TransformReferenceHolder>& type);

    std::string ID;
    std::vector<engine::Ref<engine::Transform>> TransformList;
};
