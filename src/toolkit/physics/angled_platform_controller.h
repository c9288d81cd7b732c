// A seesaw: a kinematic platform that tips about z under the weight of the bodies touching it.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/math/curve.h"
#include "engine/physics/rigidbody.h"

// With the default curve a platform that is exactly level stays level until tipped some other way.
class AngledPlatformController : public engine::Component {
public:
    static void Describe(engine::Type<AngledPlatformController>& type);

    engine::LayerMask LayerMask;
    engine::Ref<engine::Rigidbody> MyRigidbody;
    std::vector<engine::Ref<engine::Rigidbody>> RigidbodyList;  // one entry per touching collider
    engine::Vector2 AngleLimits{-45.0f, 45.0f};                 // degrees
    float RotationFactor = 0.5f;
    engine::AnimationCurve RotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

private:
    void AuthoringReset() override;
    void ContactEntered(const engine::Contact& contact) override;
    void ContactExited(const engine::Contact& contact) override;
    void PhysicsTick() override;
    engine::Rigidbody* BodyOf(const engine::Contact& contact) const;
};
