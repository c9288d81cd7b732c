// A body fired at a fixed muzzle speed, aimed at a point by the closed-form ballistic solution, with its
// flight path sampled analytically and cut at the first obstacle.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// Works under the world's gravity times GravityScale; the scale changes only aiming and the path, the body
// itself falls under the world's gravity once fired.
class Projectile : public engine::Component {
public:
    static void Describe(engine::Type<Projectile>& type);

    // Latches the launch pose, enables Collider and sends the body along its forward axis at Speed.
    void Fire();
    void FireToPosition(engine::Vector3 position);
    void FireToTestPosition();

    engine::Quaternion GetRotationToFireAtPosition(engine::Vector3 targetPosition) const;
    // The identity rotation for a target out of reach.
    static engine::Quaternion GetRotationToFireAtPosition(engine::Vector3 sourceposition,
                                                          engine::Vector3 targetPosition, float speed,
                                                          float gravityScale, bool useSmallerAngle);
    // Launch velocities reaching the target under a gravity magnitude pulling towards -y: s0 the flatter, s1
    // the steeper. Returns how many there are (0, 1 or 2); unused outputs are zero.
    static int SolveBallisticArc(engine::Vector3 proj_pos, float proj_speed, engine::Vector3 target,
                                 float gravity, engine::Vector3& s0, engine::Vector3& s1);

    // From the fired pose once fired, else from the body's live pose. Empty without a body.
    std::vector<engine::Vector3> GetPath();
    std::vector<engine::Vector3> GetPathForRotation(engine::Quaternion rotation);
    // stepCount points at time / stepCount apart; the point that meets an obstacle on mask is the last.
    static std::vector<engine::Vector3> GetPath(bool useSphereOverlap, engine::Vector3 position,
                                                engine::Quaternion rotation, float speed, float time,
                                                int stepCount, float sphereRadius, engine::LayerMask mask,
                                                float gravityScale);

    bool IsFired() const { return _isFired; }

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Collider> Collider;
    bool UseSmallerAngle = true;
    float Speed = 100.0f;  // units per second
    float GravityScale = 1.0f;
    float SphereRadius = 1.0f;
    engine::LayerMask CastMask{0u};
    bool UseSphereOverlap = true;  // otherwise a sphere sweep between points
    bool DrawGizmos = false;
    float GizmoTime = 10.0f;      // seconds of path
    float GizmoStepTime = 0.02f;  // seconds between points; raised to the fixed step when smaller
    engine::Color GizmoColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Transform> GizmosTestTransform;
    bool GizmoDrawPathFromTestTransform = false;
    engine::Color GizmosTestTransformPathColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color GizmoColorTestDirection{1.0f, 1.0f, 0.0f, 1.0f};

private:
    void AuthoringReset() override;
    // With DrawGizmos and a body: the path with a sphere at its end; with a test transform, the aiming
    // direction that would hit it and, when asked, that aim's path.
    void DrawOverlay(engine::Overlay& overlay) override;

    bool _isFired = false;
    engine::Vector3 _firedPosition{0.0f};
    engine::Quaternion _firedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
