// Interface objects kept over world objects: TransformFollowInScreenSpace and
// WorldToScreenPointPositionController place a screen element at a world object's screen point;
// WorldSpaceAssignCamera gives a world canvas the game camera.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class TransformFollowInScreenSpace : public engine::Component {
public:
    enum class FollowMode { Update, LateUpdate, FixedUpdate };
    FRIEND_ENUM_NAMES(FollowMode, Update, LateUpdate, FixedUpdate)

    static void Describe(engine::Type<TransformFollowInScreenSpace>& type);
    // Pixels, with the depth along the view as z, through the camera of CameraManager.
    void Apply();

    engine::Ref<engine::Transform> TransformToFollow;
    engine::Ref<engine::RectTransform> TransformScreenSpace;
    FollowMode CurrentFollowMode = FollowMode::Update;

private:
    void Tick() override;
    void LateTick() override;
    void PhysicsTick() override;
};

class WorldSpaceAssignCamera : public engine::Component {
public:
    static void Describe(engine::Type<WorldSpaceAssignCamera>& type);

    engine::Ref<engine::Canvas> Canvas;

private:
    void Enabled() override;
    void AuthoringReset() override { Canvas = GetComponent<engine::Canvas>(); }
};

class WorldToScreenPointPositionController : public engine::Component {
public:
    enum class UpdateType { Normal, Late, Fixed };
    FRIEND_ENUM_NAMES(UpdateType, Normal, Late, Fixed)

    static void Describe(engine::Type<WorldToScreenPointPositionController>& type);
    // An empty Camera takes the camera service's camera, and keeps it.
    void CustomUpdate();

    engine::Ref<engine::Transform> SourceTransform;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::Camera> Camera;
    UpdateType CurrentUpdateType = UpdateType::Normal;

private:
    void Tick() override;
    void LateTick() override;
    void PhysicsTick() override;
};
