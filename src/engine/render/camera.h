// A view of the world drawn each frame: its projection, viewport, clearing, target and image effects.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

// Pictures a camera draws beside its image for the image effects on its object; flags, combined with |.
inline constexpr int kCameraDepthTexture = 1;
inline constexpr int kCameraDepthNormalsTexture = 2;

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);
    // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
    static Camera* Main();

    // Vertical, in degrees, on a screen at least as wide as FitWidthAspect.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Width over height of the narrowest screen that sees the view as authored. A narrower (taller) screen
    // widens the vertical field of view, or the orthographic size, so that it still sees the width this
    // aspect shows; 0 keeps the vertical view on every screen.
    float FitWidthAspect() const { return _fitWidthAspect; }
    void SetFitWidthAspect(float aspect) { _fitWidthAspect = aspect; }
    // The vertical field of view and the orthographic size drawn on a viewport of this width over height.
    float FieldOfViewAt(float aspect) const;
    float OrthographicSizeAt(float aspect) const;
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool on) { _orthographic = on; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetDepth(float depth) { _depth = depth; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearMode Clear() const { return _clear; }
    void SetClear(ClearMode clear) { _clear = clear; }
    void SetBackground(const Color& color) { _background = color; }
    const Ref<RenderTexture>& Target() const { return _target; }
    void SetTarget(Ref<RenderTexture> target) { _target = target; }
    // kCameraDepthTexture and kCameraDepthNormalsTexture bits; others are kept and unused.
    int DepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(int flags) { _depthTextureMode = flags; }
    // Full-screen passes applied in order after the camera draws.
    std::vector<Ref<Material>>& Effects() { return _effects; }

    // The camera's part of a frame, without items, light or settings.
    CameraFrame Frame() const;
    // Window pixels from the bottom left to a world ray through them, for a screen of the given size.
    Ray ScreenPointToRay(Vector2 pixel, Vector2Int screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world, Vector2Int screen) const;
    // Pixels (x, y) and a distance in front of the camera (z) to the world point there: the inverse of
    // WorldToScreenPoint.
    Vector3 ScreenToWorldPoint(const Vector3& pixelAndDistance, Vector2Int screen) const;

private:
    float _fieldOfView = 60.0f;
    float _fitWidthAspect = 0.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _nearClip = 0.3f;
    float _farClip = 1000.0f;
    Vector4 _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    LayerMask _cullingMask;
    ClearMode _clear = ClearMode::Sky;
    Color _background = kBlack;
    Ref<RenderTexture> _target;
    std::vector<Ref<Material>> _effects;
    int _depthTextureMode = 0;
};

}  // namespace engine
