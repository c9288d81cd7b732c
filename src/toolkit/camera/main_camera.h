// The camera that facing and layout components work against.
#pragma once

#include "engine/render/camera.h"

// The active camera tagged "MainCamera", else the first active camera; null when there is none.
engine::Camera* MainCamera();

// The camera manager's camera, which a scene may set to another than the tagged one; the main camera when the
// scene holds no camera manager.
engine::Camera* GameCamera();
