/*
 * Keeps a list of the bodies touching the platform and, on each physics step, turns their weight
 * and sideways distance into a change of its z angle. Contact events fill and empty the list; with
 * nothing on it the platform holds its angle.
 */
#include "toolkit/physics/angled_platform_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/content/layer_mask.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(AngledPlatformController, engine::Component) {
    FIELDS(LayerMask, MyRigidbody, RigidbodyList, AngleLimits, RotationFactor, RotationCurve);
}

void AngledPlatformController::AuthoringReset() { MyRigidbody = GetComponent<engine::Rigidbody>(); }

engine::Rigidbody* AngledPlatformController::BodyOf(const engine::Contact& contact) const {
    if (!contact.other || !LayerMask.Contains(contact.other->GetGameObject().Layer())) return nullptr;
    return contact.other->GetComponentInParent<engine::Rigidbody>();
}

void AngledPlatformController::ContactEntered(const engine::Contact& contact) {
    if (engine::Rigidbody* body = BodyOf(contact)) RigidbodyList.emplace_back(body);
}

void AngledPlatformController::ContactExited(const engine::Contact& contact) {
    engine::Rigidbody* body = BodyOf(contact);
    if (!body) return;
    const auto found = std::find_if(RigidbodyList.begin(), RigidbodyList.end(),
                                    [body](const auto& held) { return held.Get() == body; });
    // Removes one entry only, so a body still touching with another collider keeps its remaining
    // entries and weight.
    if (found != RigidbodyList.end()) RigidbodyList.erase(found);
}

void AngledPlatformController::PhysicsTick() {
    // Destruction sends no exit: bodies that are gone weigh nothing.
    std::erase_if(RigidbodyList, [](const auto& held) { return !held; });
    if (RigidbodyList.empty()) return;
    float a = engine::WrapAngle(engine::EulerAngles(MyRigidbody->Rotation()).z);
    // Brings the angle into a signed range that can be compared with the limits: 350 becomes -10.
    if (a > 180.0f) a -= 360.0f;
    const float x = MyRigidbody->Position().x;
    float torque = 0.0f;
    // Bodies at a smaller x than the platform add positive torque: mass 2 at 1.5 units to that
    // side gives +3.
    for (const auto& body : RigidbodyList) torque += body->Mass() * (x - body->Position().x);
    // Tilt either way is measured against the upper limit: at 22.5 of 45 degrees the curve is read
    // at 0.5.
    const float k = RotationCurve.Evaluate(engine::InverseLerp(0.0f, AngleLimits.y, std::abs(a)));
    // std::clamp needs AngleLimits.x to be no greater than AngleLimits.y.
    const float angle =
        std::clamp(a + k * torque * engine::Time::Delta() * RotationFactor, AngleLimits.x, AngleLimits.y);
    // The rotation is rebuilt from z alone, so any x or y tilt of the platform is lost.
    MyRigidbody->MoveRotation(engine::Euler(0.0f, 0.0f, angle));
}
