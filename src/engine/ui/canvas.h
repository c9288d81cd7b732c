// The root of an interface: where its elements are placed (the screen's pixels, in front of a camera or
// in the world), how they are scaled to the screen, and the order canvases draw and take hits in.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/serializer.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;
class Graphic;

// Gives an object a RectTransform in place of its plain transform, when it has none yet.
RectTransform& EnsureRectTransform(GameObject& object);

class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    enum class RenderMode { Overlay, Camera, World };
    FRIEND_ENUM_NAMES(RenderMode, Overlay, Camera, World)

    RenderMode Mode() const { return _renderMode; }
    void SetMode(RenderMode mode) { _renderMode = mode; }
    // Camera mode: the camera, and how far in front of it the canvas stands. World canvases take hits
    // through it too. Without a camera a camera canvas is placed as an overlay.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // Higher draws later, above, and is hit first.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    // A world canvas drawn over the world, as a label that nothing passing nearer the camera may hide.
    bool OverWorld() const { return _overWorld; }
    void SetOverWorld(bool on) { _overWorld = on; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Canvas units per screen pixel's inverse: a root element is the screen's size divided by this.
    float ScaleFactor() const;
    // Whether the canvas and every canvas above it is enabled: a disabled canvas hides its elements and
    // takes no hits while their objects stay active.
    bool IsShown() const;
    // The camera for camera and world canvases; none for an overlay, or when no camera is set.
    std::optional<UiCamera> View() const;

    // Places the root and lays out every element below: anchors, layout groups and size fitters.
    void UpdateLayout();
    // What to draw, in drawing order. Runs the layout first.
    UiDrawList BuildDrawList();
    // Graphics under a screen point that take hits, topmost first. Runs the layout first.
    std::vector<Graphic*> Raycast(Vector2 screen);

private:
    void Created() override;
    // Puts the root element where the screen or the camera wants it.
    RectTransform& PlaceRoot();
    void LateTick() override;
    UiDrawList BuildDrawListOnce();

    RenderMode _renderMode = RenderMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortOrder = 0;
    bool _overWorld = false;
};

// Fits a canvas to the screen: a constant scale, or the scale that fits a reference resolution.
class CanvasScaler : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    FRIEND_ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

    ScaleMode Mode() const { return _scaleMode; }
    void SetMode(ScaleMode mode) { _scaleMode = mode; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    // 0 matches the width, 1 the height, between blends the two.
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f); }
    // The canvas's scale on a screen of this size.
    float ScaleFor(Vector2 screen) const;

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.5f;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
