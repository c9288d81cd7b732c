// The one way components reach the game camera: screen and world conversions, the orthographic half-extents
// of the view, and the point of a screen position on the plane z = 0.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

class CameraManager : public engine::Component {
public:
    static void Describe(engine::Type<CameraManager>& type);
    // The stored instance; when it is gone, the first one in the scene, stored and set up. Null without one.
    static CameraManager* Instance();

    // Fills an empty Camera with the scene's main camera and an empty CameraTransform with Camera's.
    void Setup();

    // Pixels (x, y) and a distance from the camera (z) to a world point.
    engine::Vector3 ScreenToWorldPosition(const engine::Vector3& pos) const;
    // (-h, h) with h the orthographic size times the screen's aspect; half-extents around the camera.
    engine::Vector2 GetHorizontalScreenBorders() const;
    // (-s, s) with s the orthographic size.
    engine::Vector2 GetVerticalScreenBorders() const;
    // Where the camera ray through the screen position meets z = 0; not finite for a ray parallel to it.
    engine::Vector3 GetZ0WorldPosition(const engine::Vector3& screenPosition) const;
    engine::Vector3 GetCurrentMousePositionZ0() const;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> CameraTransform;
};
