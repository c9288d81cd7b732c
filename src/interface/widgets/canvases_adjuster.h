// Switches the active scene's overlay canvases to draw through a camera and back, for capturing the
// screen with that camera. Its arrays belong to the world.
#pragma once

#include <vector>

#include "engine/ref/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

class CanvasesAdjuster {
public:
    struct Statics {
        bool exists = false;
        std::vector<engine::Ref<engine::Canvas>> allCanvases;
        std::vector<bool> canvasModified;
        std::vector<engine::Ref<engine::Camera>> originalRenderCameras;
        std::vector<float> originalCanvasPlaneDistances;
    };
    static Statics& State();

    // Setup when there are no canvases yet or any of them was destroyed.
    static void SetupIfNecessary();
    // Every canvas under every root of the active scene, inactive ones too, roots in scene order.
    static void Setup();
    static bool AnyOverlayCameras();
    // Overlay canvases switch to the camera, at its near clip x 1.1. A canvas switched by an earlier call
    // keeps the record of its original camera and distance, so it can still be restored.
    static void ForceCameraRenderMode(engine::Camera* camera);
    // Back to overlay, with the remembered camera and distance; the marks stay.
    static void RestoreOriginalRenderModes();
    static std::vector<engine::Ref<engine::Canvas>> CombineWith(
        const std::vector<engine::Ref<engine::Canvas>>& a, const std::vector<engine::Ref<engine::Canvas>>& b);
};
