// Where the HUD ends and where a label the world draws begins, in screen pixels from the bottom left, so a
// test can tell whether the world's writing runs into the HUD.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

// The lowest edge of anything the HUD shows under `root` (an overlay canvas's branch); the top of the
// screen when nothing shows.
inline float HudBottom(engine::GameObject& root, float screenHeight) {
    float bottom = screenHeight;
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(false)) {
        if (!image->GetGameObject().ActiveInHierarchy() || !image->IsEnabled()) continue;
        auto* rect = image->GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        for (const engine::Vector3& corner : rect->WorldCorners()) bottom = std::min(bottom, corner.y);
    }
    return bottom;
}

// The highest point on screen of a label on a world canvas, seen through `camera`.
inline float LabelTop(const engine::RectTransform& label, const engine::Camera& camera,
                      engine::Vector2Int screen) {
    float top = -std::numeric_limits<float>::infinity();
    for (const engine::Vector3& corner : label.WorldCorners())
        top = std::max(top, camera.WorldToScreenPoint(corner, screen).y);
    return top;
}

}  // namespace testing_support
