// Why the next rewarded video was asked for.
#pragma once

#include "engine/reflect/type.h"

enum class VideoIntentType {
    NoRings = 0,
    OldGameOverSkip = 1,
    GameOverForceNext = 2,
    GameWonDoubleCoins = 3
};
ENUM_NAMES(VideoIntentType, NoRings, OldGameOverSkip, GameOverForceNext, GameWonDoubleCoins)
