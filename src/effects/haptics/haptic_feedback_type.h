// The haptic kinds that game requests name, in the numbering that content and saved tables use.
#pragma once

#include <cstdint>

#include "engine/device/haptics.h"
#include "engine/reflect/type.h"

enum class HapticFeedbackType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};
ENUM_NAMES(HapticFeedbackType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
           RigidImpact, SoftImpact, None)

engine::HapticKind ToHapticKind(HapticFeedbackType type);
