// The face on a Crendle glass: turns on its glass to watch the current ball (or, picked by chance, the camera
// while flying) and opens its mouth when the glass is knocked loose.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class CrendleBall;
class CrendleGlass;

class CrendleFaceController : public engine::Component {
public:
    static void Describe(engine::Type<CrendleFaceController>& type);

    void SetMouth(bool isRooted);
    void OnHasParentChanged(bool isRooted);
    void OnCurrentBallChanged(CrendleBall* ball);

    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Transform> CurrentTargetTransform;  // empty once its ball is gone
    engine::Ref<CrendleGlass> MyGlass;
    engine::Vector3 LookTargetPositionIfNoCurrentTarget{0.0f, 0.0f, 28.0f};
    bool UseRotationSpeed = true;
    float MaxYRotationSpeed = 30.0f;
    engine::Vector2 DistanceRange{1.0f, 10.0f};  // distance to the target ...
    engine::Vector2 SpeedRange{1.0f, 0.25f};     // ... mapped to this share of the top speed
    engine::Ref<engine::Transform> CameraTransform;
    bool UseRotationToCameraInAir = true;
    bool IsInAir = false;
    bool IsChanceRollToWatchInCamera = false;
    engine::Ref<engine::Transform> MouthTransform;
    engine::Vector3 MouthLocalScaleRooted{0.1f, 0.0f, 0.1f};
    engine::Vector3 MouthLocalScaleUnrooted{0.2f, 0.0f, 0.2f};

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateTick() override;
};
