// Watches taps on a grid of screen cells for secret sequences and reports each completed one by ID.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/reflect/serializer.h"

class InputGridUnlockController : public engine::Component {
public:
    enum class InputGridUnlockResultType { Progress = 0, Fail = 1, Unlock = 2 };
    FRIEND_ENUM_NAMES(InputGridUnlockResultType, Progress, Fail, Unlock)
    enum class LockType { UnlockOnce = 0, LockAfterUnlocking = 1, Toggle = 2 };
    FRIEND_ENUM_NAMES(LockType, UnlockOnce, LockAfterUnlocking, Toggle)

    // One tap sequence.
    struct InputGridCodeData {
        static void Describe(engine::Type<InputGridCodeData>& type);
        // A wrong cell starts the sequence over (the wrong tap is not taken as a first one); an empty
        // sequence fails every tap.
        InputGridUnlockResultType CheckInput(engine::Vector2Int cell);

        std::string ID = "ID";
        std::vector<engine::Vector2Int> CodeCoordinateList;
        int CurrentTapIndex = 0;
        InputGridUnlockController::LockType LockType = InputGridUnlockController::LockType::UnlockOnce;
        bool IsUnlocked = false;
    };

    static void Describe(engine::Type<InputGridUnlockController>& type);

    // The cell of a pixel position (y up); a position on the top or right edge lies in the last cell.
    engine::Vector2Int CellAt(engine::Vector2 pixels) const;

    engine::Vector2Int GridSubdivision{3, 3};
    bool CanTrackInput = true;
    SafeEvent<std::string> OnIDUnlocked;
    std::vector<InputGridCodeData> CodeDataList;

private:
    void Tick() override;
};
