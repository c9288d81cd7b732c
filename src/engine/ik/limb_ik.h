// IK components that bend limbs after animation has posed them, each with the two-bone solver.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/ref/ref.h"

namespace engine {

class Transform;

// One limb (upper, lower, end bone) and its goal: the target's pose, or a position when there is no target.
struct IKLimb {
    static void Describe(Type<IKLimb>& type);

    void SetTarget(Transform* target) { Target = Ref<Transform>(target); }
    void SetPositionWeight(float weight) { PositionWeight = weight; }
    void SetRotationWeight(float weight) { RotationWeight = weight; }
    // The point the end reaches for: the target's position while there is one.
    Vector3 GoalPosition() const;
    // False, leaving the pose, when a bone is missing, both weights are 0 or the goal is not finite.
    bool Solve() const;

    Ref<Transform> Upper;
    Ref<Transform> Lower;
    Ref<Transform> End;
    Ref<Transform> Target;
    Ref<Transform> Hint;  // the middle joint bends towards it
    Vector3 TargetPosition{0.0f};
    float PositionWeight = 0.0f;
    float RotationWeight = 0.0f;
};

// The base of every IK component: something a scene can aim at a point.
class IKComponent : public Component {
public:
    static void Describe(Type<IKComponent>& type);
    virtual void SetTargetPosition(Vector3 position) = 0;
};

// Bends one limb each frame, after the animator has posed it. The solve starts from the pose it finds, so
// a partial weight on a limb that nothing re-poses creeps further towards the goal every frame.
class LimbIK : public IKComponent {
public:
    static void Describe(Type<LimbIK>& type);

    // Drops the target transform so that the position holds.
    void SetTargetPosition(Vector3 position) override;
    IKLimb& Limb() { return _limb; }

private:
    void LateTick() override;
    void DrawOverlay(Overlay& overlay) override;

    IKLimb _limb{.PositionWeight = 1.0f};
};

}  // namespace engine
