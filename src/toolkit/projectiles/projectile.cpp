/*
 * Launches a rigid body and works out, without stepping physics, how it should be aimed and where
 * it will fly. Aiming goes through SolveBallisticArc, whose launch velocity is turned into a
 * rotation. Path sampling takes a rotation, evaluates the motion formula at even time steps and
 * tests each sample against the physics world. Fire stores the launch pose, which the path methods
 * then use as their start in place of the moving body's pose.
 */
#include "toolkit/projectiles/projectile.h"

#include <cmath>

#include "engine/content/layer_mask.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/physics/physics_service.h"
#include "engine/reflect/math_serializers.h"

using engine::Quaternion;
using engine::Vector3;

DESCRIBE(Projectile, engine::Component) {
    FIELDS(Rigidbody, Collider, UseSmallerAngle, Speed, GravityScale, SphereRadius, CastMask, _isFired,
           _firedPosition, _firedRotation, UseSphereOverlap, DrawGizmos, GizmoTime, GizmoStepTime, GizmoColor,
           GizmosTestTransform, GizmoDrawPathFromTestTransform, GizmosTestTransformPathColor,
           GizmoColorTestDirection);
    OPERATIONS(Fire, FireToPosition, FireToTestPosition);
}

namespace {

void DrawPath(engine::Overlay& overlay, const std::vector<Vector3>& points, float radius,
              const engine::Color& color) {
    if (points.empty()) return;
    for (size_t i = 1; i < points.size(); ++i) overlay.DrawLine(points[i - 1], points[i], color);
    overlay.DrawWireSphere(points.back(), radius, color);
}

}  // namespace

void Projectile::AuthoringReset() { Rigidbody = GetComponent<engine::Rigidbody>(); }

void Projectile::DrawOverlay(engine::Overlay& overlay) {
    if (!DrawGizmos || !Rigidbody) return;
    DrawPath(overlay, GetPath(), SphereRadius, GizmoColor);
    if (!GizmosTestTransform) return;
    // For a target out of reach this is the identity rotation, so the ray and the test path then
    // point along the world's forward axis.
    const Quaternion aim = GetRotationToFireAtPosition(GizmosTestTransform->Position());
    overlay.DrawRay(Rigidbody->Position(), aim * engine::kForward * 2.0f, GizmoColorTestDirection);
    if (GizmoDrawPathFromTestTransform)
        DrawPath(overlay, GetPathForRotation(aim), SphereRadius, GizmosTestTransformPathColor);
}

void Projectile::Fire() {
    _isFired = true;
    // Without this stored pose the drawn path would start anew from wherever the flying body is.
    _firedPosition = Rigidbody->Position();
    _firedRotation = Rigidbody->Rotation();
    if (Collider) Collider->SetIsEnabled(true);
    // A kinematic body is not driven by its velocity, so it becomes dynamic before the velocity is
    // set.
    Rigidbody->SetIsKinematic(false);
    Rigidbody->SetVelocity(_firedRotation * engine::kForward * Speed);
}

void Projectile::FireToPosition(Vector3 position) {
    Rigidbody->MoveRotation(GetRotationToFireAtPosition(position));
    Fire();
}

void Projectile::FireToTestPosition() { FireToPosition(GizmosTestTransform->Position()); }

Quaternion Projectile::GetRotationToFireAtPosition(Vector3 targetPosition) const {
    return GetRotationToFireAtPosition(Rigidbody->Position(), targetPosition, Speed, GravityScale,
                                       UseSmallerAngle);
}

Quaternion Projectile::GetRotationToFireAtPosition(Vector3 sourceposition, Vector3 targetPosition,
                                                   float speed, float gravityScale, bool useSmallerAngle) {
    // The solver wants a positive magnitude for a downward pull: gravity of -9.81 with a scale of
    // 2 gives 19.62. Just the y component counts.
    const float gravity = -(engine::PhysicsService::Current().Physics().Gravity().y * gravityScale);
    Vector3 s0, s1;
    const int n = SolveBallisticArc(sourceposition, speed, targetPosition, gravity, s0, s1);
    if (n <= 0) return engine::kIdentity;
    // With a single solution s1 is zero and gives no direction, so s0 is taken whatever
    // useSmallerAngle says.
    return engine::LookRotation(n == 1 || useSmallerAngle ? s0 : s1);
}

// Solves tan(angle) = (v² ± sqrt(v⁴ - g(gx² + 2yv²))) / (gx), with x the horizontal distance and y
// the height difference. For v = 10, g = 10, x = 5, y = 0 the root is about 86.6, giving angles of
// 15 and 75 degrees.
int Projectile::SolveBallisticArc(Vector3 proj_pos, float proj_speed, Vector3 target, float gravity,
                                  Vector3& s0, Vector3& s1) {
    s0 = Vector3(0.0f);
    s1 = Vector3(0.0f);
    const Vector3 d = target - proj_pos;
    const Vector3 ground(d.x, 0.0f, d.z);
    const float x = engine::Magnitude(ground);
    const float y = d.y;
    const float v = proj_speed;
    const float v2 = v * v;
    const float disc = v2 * v2 - gravity * (gravity * x * x + 2.0f * y * v2);
    // A negative value means the speed is too low for the distance: in the same example x = 11
    // gives 10000 - 12100 = -2100.
    if (disc < 0.0f) return 0;
    const float root = std::sqrt(disc);
    const float low = std::atan2(v2 - root, gravity * x);
    const float high = std::atan2(v2 + root, gravity * x);
    const Vector3 dir = engine::Normalize(ground);
    s0 = dir * std::cos(low) * v + engine::kUp * std::sin(low) * v;
    // At the very limit of the range the root is zero and both angles agree; x = 10 in that
    // example gives 45 degrees for both.
    if (low == high) return 1;
    s1 = dir * std::cos(high) * v + engine::kUp * std::sin(high) * v;
    return 2;
}

std::vector<Vector3> Projectile::GetPath() {
    return GetPathForRotation(_isFired ? _firedRotation
                                       : (Rigidbody ? Rigidbody->Rotation() : engine::kIdentity));
}

std::vector<Vector3> Projectile::GetPathForRotation(Quaternion rotation) {
    if (!Rigidbody) return {};
    // The raised step is stored in the field itself, so it stays raised after this call.
    if (GizmoStepTime < engine::Time::FixedStep()) GizmoStepTime = engine::Time::FixedStep();
    // Rounding up keeps the real spacing at or below GizmoStepTime: 1 second at 0.3 gives 4 steps,
    // which GetPath spaces 0.25 seconds apart.
    const int stepCount = engine::CeilToInt(GizmoTime / GizmoStepTime);
    const Vector3 start = _isFired ? _firedPosition : Rigidbody->Position();
    return GetPath(UseSphereOverlap, start, rotation, Speed, GizmoTime, stepCount, SphereRadius, CastMask,
                   GravityScale);
}

std::vector<Vector3> Projectile::GetPath(bool useSphereOverlap, Vector3 position, Quaternion rotation,
                                         float speed, float time, int stepCount, float sphereRadius,
                                         engine::LayerMask mask, float gravityScale) {
    const engine::PhysicsWorld& physics = engine::PhysicsService::Current().Physics();
    const Vector3 velocity = rotation * engine::kForward * speed;
    const Vector3 half = 0.5f * physics.Gravity() * gravityScale;
    if (stepCount <= 0) return {};
    const float dt = time / static_cast<float>(stepCount);
    const engine::QueryFilter filter{mask, engine::QueryTriggers::Ignore};
    std::vector<Vector3> points;
    Vector3 previous = position;
    float t = 0.0f;
    // Samples run from t = 0 to one step short of time, so 10 seconds in 500 steps end at 9.98.
    for (int i = 0; i < stepCount; ++i) {
        const Vector3 p = position + velocity * t + half * t * t;
        points.push_back(p);
        bool hit = false;
        if (useSphereOverlap) {
            // This tests the sample points and not the gaps between them. At speed 100 and a step
            // of 0.02 seconds the points lie about 2 units apart, so spheres of radius 1 roughly
            // touch.
            hit = physics.OverlapSphereFirst(p, sphereRadius, filter).has_value();
        } else {
            const Vector3 step = p - previous;
            // The sweep covers the whole segment from the previous point. On a hit the path still
            // ends at the segment's end, not at the contact.
            hit = physics
                      .SphereCast(previous, sphereRadius, engine::Normalize(step), engine::Magnitude(step),
                                  filter)
                      .has_value();
        }
        if (hit) break;
        t += dt;
        previous = p;
    }
    return points;
}
