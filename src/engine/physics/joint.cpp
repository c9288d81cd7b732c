/*
 * Ties a component's enabled span to one joint in the physics world. Enabling has the subclass's
 * Make build a joint between this object's body and the connected one, and disabling destroys it
 * if it still exists.
 */
#include "engine/physics/joint.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"

namespace engine {

DESCRIBE(Joint, Component) { FIELDS(_connectedBody); }
DESCRIBE(BallJoint, Joint) { FIELDS(_anchor, _axis, _coneAngle); }
DESCRIBE(FixedJoint, Joint) {}

// The id alone proves little: destroying either body destroys the joint in the world while _joint
// stays set.
bool Joint::IsHolding() const { return _joint && PhysicsService::Current().Physics().IsAlive(_joint); }

void Joint::Enabled() {
    Rigidbody* self = GetGameObject().GetComponent<Rigidbody>();
    if (!self || !self->Body()) {
        Log::Error("a joint needs a rigidbody on its object", this);
        return;
    }
    Rigidbody* other = _connectedBody.Get();
    _joint = Make(PhysicsService::Current().Physics(), self->Body(), other ? other->Body() : BodyId{});
}

void Joint::Disabled() {
    if (IsHolding()) PhysicsService::Current().Physics().DestroyJoint(_joint);
    _joint = {};
}

JointId BallJoint::Make(PhysicsWorld& physics, BodyId self, BodyId other) {
    const Transform& transform = GetTransform();
    // Anchor and axis become world values here, so later edits to the fields wait for the next
    // enabling.
    return physics.CreateBallJoint(self, other, transform.TransformPoint(_anchor),
                                   transform.TransformDirection(_axis), _coneAngle);
}

JointId FixedJoint::Make(PhysicsWorld& physics, BodyId self, BodyId other) {
    return physics.CreateFixedJoint(self, other);
}

}  // namespace engine
