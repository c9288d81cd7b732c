// Setters that turn transforms to random rotations: uniform, within Euler limits, or from a list.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

// Turns its transform at random, on enabling when SetOnEnable is set.
class SetRandomRotation : public engine::Component {
public:
    static void Describe(engine::Type<SetRandomRotation>& type);
    void Execute();

    bool SetOnEnable = true;
    // A uniformly random rotation; off: Euler angles drawn between the limits, x then y then z.
    bool RandomUniform = true;
    bool UseLocalRotation = false;
    engine::Vector3 RotationLimitMin{0.0f};
    engine::Vector3 RotationLimitMax{0.0f};
    engine::Ref<engine::Transform> Transform;

private:
    void Enabled() override;
    void AuthoringReset() override;
};

// Turns every transform of its list at random, all alike or each anew.
class SetRandomRotationMultipleTransforms : public engine::Component {
public:
    static void Describe(engine::Type<SetRandomRotationMultipleTransforms>& type);
    void Execute();

    bool SetOnEnable = true;
    bool RandomUniform = true;
    bool UseLocalRotation = false;
    bool UseSameRotationForAllTransforms = true;
    engine::Vector3 RotationLimitMin{0.0f};
    engine::Vector3 RotationLimitMax{0.0f};
    std::vector<engine::Ref<engine::Transform>> TransformList;

private:
    void Enabled() override;
};

// Turns its transform to one of a list of Euler rotations; nothing with an empty list.
class SetRandomRotationFromEulerListEffect : public engine::Component {
public:
    static void Describe(engine::Type<SetRandomRotationFromEulerListEffect>& type);
    void Execute();

    engine::Ref<engine::Transform> Transform;
    bool IsLocal = false;
    bool ExecuteOnEnable = false;
    std::vector<engine::Vector3> RotationList;  // Euler degrees

private:
    void Enabled() override;
};
