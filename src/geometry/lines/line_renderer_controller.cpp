/*
 * Projects screen points through Camera and appends them to the line selected by CurrentIndex,
 * which SetNewStroke advances and Clear returns to 0.
 */
#include "geometry/lines/line_renderer_controller.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/world/world.h"

DESCRIBE(LineRendererController, engine::Component) {
    FIELDS(Camera, LineRendererList, PointCameraDistance, CurrentIndex);
    OPERATIONS(AddPoint, SetNewStroke, Clear);
}

void LineRendererController::AddPoint(const engine::Vector3& p) {
    // SetNewStroke advances without a bound, so the range is checked here: with 3 lines, the third
    // call makes the index 3, and points are logged and dropped until Clear.
    if (CurrentIndex < 0 || static_cast<size_t>(CurrentIndex) >= LineRendererList.size()) {
        engine::Log::Error(
            fmt::format("Line index {} is out of range of {} lines", CurrentIndex, LineRendererList.size()),
            this);
        return;
    }
    const engine::Input& input = engine::World::Current().GetInput();
    // p.z is ignored; depth comes from PointCameraDistance alone.
    const engine::Ray ray =
        Camera->ScreenPointToRay({p.x, p.y}, engine::Vector2Int(input.ScreenWidth(), input.ScreenHeight()));
    LineRendererList[static_cast<size_t>(CurrentIndex)]->Positions().push_back(
        ray.origin + ray.direction * PointCameraDistance);
}

void LineRendererController::SetNewStroke() { ++CurrentIndex; }

void LineRendererController::Clear() {
    for (const auto& line : LineRendererList)
        if (line) line->Positions().clear();
    CurrentIndex = 0;
}
