/*
 * Turns a touch or mouse press into a grid cell and offers that cell to each code in the list. A
 * code keeps its own progress in CurrentTapIndex between taps, and completing it raises
 * OnIDUnlocked with its ID.
 */
#include "interface/developer_options/input_grid_unlock_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(InputGridUnlockController::InputGridCodeData) {
    FIELDS(ID, CodeCoordinateList, CurrentTapIndex, LockType, IsUnlocked);
}

DESCRIBE(InputGridUnlockController, engine::Component) {
    FIELDS(GridSubdivision, CanTrackInput, CodeDataList);
}

InputGridUnlockController::InputGridUnlockResultType InputGridUnlockController::InputGridCodeData::CheckInput(
    engine::Vector2Int cell) {
    const int count = static_cast<int>(CodeCoordinateList.size());
    // The range test comes before the indexing; it covers an empty sequence and an exposed index
    // set out of range.
    if (CurrentTapIndex < 0 || CurrentTapIndex >= count ||
        cell != CodeCoordinateList[static_cast<size_t>(CurrentTapIndex)]) {
        CurrentTapIndex = 0;
        return InputGridUnlockResultType::Fail;
    }
    if (++CurrentTapIndex < count) return InputGridUnlockResultType::Progress;
    // Starting again from the first cell lets the same code be entered repeatedly.
    CurrentTapIndex = 0;
    // The lock type affects only IsUnlocked. The result is Unlock in each case, so the event is
    // raised even when the code locks or was already unlocked.
    switch (LockType) {
        case LockType::UnlockOnce:
            IsUnlocked = true;
            break;
        case LockType::LockAfterUnlocking:
            IsUnlocked = false;
            break;
        case LockType::Toggle:
            IsUnlocked = !IsUnlocked;
            break;
    }
    return InputGridUnlockResultType::Unlock;
}

engine::Vector2Int InputGridUnlockController::CellAt(engine::Vector2 pixels) const {
    const auto& input = engine::World::Current().GetInput();
    const float width = static_cast<float>(std::max(1, input.ScreenWidth()));
    const float height = static_cast<float>(std::max(1, input.ScreenHeight()));
    const int columns = std::max(1, GridSubdivision.x);
    const int rows = std::max(1, GridSubdivision.y);
    // With 3 columns on a screen 1920 wide, pixel 1000 gives 1.56 and so column 1; pixel 1920
    // gives 3, which the clamp lowers to 2.
    const int x = static_cast<int>(std::floor(pixels.x * static_cast<float>(columns) / width));
    const int y = static_cast<int>(std::floor(pixels.y * static_cast<float>(rows) / height));
    return {std::clamp(x, 0, columns - 1), std::clamp(y, 0, rows - 1)};
}

void InputGridUnlockController::Tick() {
    if (!CanTrackInput) return;
    const auto& input = engine::World::Current().GetInput();
    engine::Vector2 at;
    // A new first touch takes precedence over the mouse, so one frame yields at most one tap.
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began)
        at = input.GetTouch(0).position;
    else if (input.MouseButtonDown(0))
        at = input.MousePosition();
    else
        return;
    const engine::Vector2Int cell = CellAt(at);
    // Codes advance independently, so a single tap can complete several of them.
    for (auto& code : CodeDataList)
        if (code.CheckInput(cell) == InputGridUnlockResultType::Unlock) OnIDUnlocked.Invoke(code.ID);
}
