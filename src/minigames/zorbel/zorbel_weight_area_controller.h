// One section of the Zorbel weigh-in's tower: its reward, its label and what happens when the load reaches
// it.
#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class RichText;
}

class ZorbelWeightAreaController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelWeightAreaController>& type);

    int Amount() const { return _amount; }
    const std::string& DisplayText() const { return _displayText; }
    const std::string& DisplaySuffix() const { return _displaySuffix; }
    void Reach() { OnReach.Invoke(); }

    engine::SceneEvent<> OnReach;

private:
    int _amount = 0;
    std::string _displayText;
    std::string _displaySuffix = "kg";
};

// Writes a weight area's label and suffix into its text when it starts.
class ZorbelWeightAreaView : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelWeightAreaView>& type);

private:
    void Started() override;

    engine::Ref<ZorbelWeightAreaController> _controller;
    engine::Ref<engine::RichText> _text;
};
