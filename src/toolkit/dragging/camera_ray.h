// The game camera's ray through a screen point, for the drag components.
#pragma once

#include "engine/math/geometry.h"

// Through the camera service's camera; pixels from the bottom left.
engine::Ray CameraRayThrough(engine::Vector2 screenPosition);
