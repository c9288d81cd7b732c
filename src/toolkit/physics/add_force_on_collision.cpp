/*
 * On each new contact, looks up the colliders within a sphere around the body and pushes the
 * bodies they belong to straight away from its centre.
 */
#include "toolkit/physics/add_force_on_collision.h"

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/reflect/math_serializers.h"

namespace {
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

DESCRIBE(AddForceOnCollision, engine::Component) {
    FIELDS(MyRigidbody, ForceAmount, ForceMode, UseCastMask, CastMask, CastSphereRadius, IgnoreSelf);
}

void AddForceOnCollision::AuthoringReset() { MyRigidbody = GetComponent<engine::Rigidbody>(); }

void AddForceOnCollision::ContactEntered(const engine::Contact&) {
    const engine::Vector3 centre = MyRigidbody->Position();
    engine::QueryFilter filter;
    // Without the mask the filter keeps its default layers, and CastMask has no effect.
    if (UseCastMask) filter.layers = CastMask;
    for (engine::ColliderId id :
         engine::PhysicsService::Current().Physics().OverlapSphere(centre, CastSphereRadius, filter)) {
        engine::Collider* collider =
            engine::ColliderOfUserId(engine::PhysicsService::Current().Physics().UserId(id));
        engine::Rigidbody* body = collider ? collider->AttachedRigidbody() : nullptr;
        // Colliders with no rigid body, such as plain scenery, can't be pushed and are skipped.
        if (!body || (IgnoreSelf && body == MyRigidbody.Get())) continue;
        // Normalizing drops the distance, so the push is equally strong anywhere in range: a body
        // 2 units along z gets (0, 0, 100) at the default amount.
        body->AddForce(engine::Normalize(body->Position() - centre) * ForceAmount, ForceMode);
    }
}

void AddForceOnCollision::DrawOverlaySelected(engine::Overlay& overlay) {
    overlay.DrawWireSphere(GetTransform().Position(), CastSphereRadius, kGreen);
}
