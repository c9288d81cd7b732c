// A Vantic gate: adds, removes or multiplies bees on the swarm's first contact, and offers attach points to
// the bees it takes.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class RichText;
}

class VanticSwarmPickupController : public engine::Component {
public:
    enum class SwarmCountNumberType { Constant = 0, RandomFromList = 1, RandomFromRange = 2 };
    FRIEND_ENUM_NAMES(SwarmCountNumberType, Constant, RandomFromList, RandomFromRange)

    static void Describe(engine::Type<VanticSwarmPickupController>& type);

    // Makes the gate usable again.
    void ResetPickup() { _didPickup = false; }
    // count world positions drawn from the attach transforms without repetition until they run out; none
    // without attach transforms.
    std::vector<engine::Vector3> GetAttachPoints(int count);

    int SwarmCountNumber() const { return _swarmCountNumber; }
    bool IsMultiplier() const { return _isMultiplier; }
    bool IsObstacle() const { return _isObstacle; }
    bool EmitBeeSpawned() const { return _emitBeeSpawned; }
    bool UseAttachPoints() const { return _useAttachPoints; }
    bool UseAttachPointsAsTransforms() const { return _useAttachPointsAsTransforms; }
    engine::Vector3 AttachPositionOffset() const { return _attachPositionOffset; }
    const std::vector<engine::Ref<engine::Transform>>& AttachTransformList() const {
        return _attachTransformList;
    }

    engine::SceneEvent<> OnTrigger;

private:
    void Created() override;
    void TriggerEntered(engine::Collider& other) override;

    SwarmCountNumberType _swarmCountNumberType = SwarmCountNumberType::Constant;
    int _swarmCountNumber = 10;
    engine::Vector2Int _randomNumberRange{5, 10};
    std::vector<int> _randomNumberList{10, 25, 50, 100};
    bool _isMultiplier = false;
    bool _isObstacle = false;
    bool _emitBeeSpawned = true;
    bool _destroyOnTrigger = false;
    bool _didPickup = false;
    bool _useAttachPoints = false;
    bool _useAttachPointsAsTransforms = false;
    engine::Vector3 _attachPositionOffset{0.0f};
    std::vector<engine::Ref<engine::Transform>> _attachTransformList;
};

// Writes a gate's number into its label when it starts: "x" for a multiplier, else "+" or "-".
class VanticSwarmPickupView : public engine::Component {
public:
    static void Describe(engine::Type<VanticSwarmPickupView>& type);

private:
    void Started() override;

    engine::Ref<VanticSwarmPickupController> _controller;
    engine::Ref<engine::RichText> _text;
};
