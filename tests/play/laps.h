// Plays a game's shipped levels round and round, to show that a long run piles nothing up.
#pragma once

#include <gtest/gtest.h>

#include "engine/world/census.h"
#include "support/test_world.h"

namespace testing_support {

// Plays QEL_LAPS laps (10 by default) of `levels` levels with an autopilot whose PlayLevel() wins one, and
// expects the world to hold no more after the last lap than after the first.
template <class Pilot>
void ExpectLapsHoldNoMoreThanTheFirst(Pilot& pilot, int levels) {
    const int laps = EnvironmentInt("QEL_LAPS", 10);
    engine::Census first;
    for (int lap = 0; lap < laps; ++lap) {
        for (int level = 0; level < levels; ++level) {
            ASSERT_TRUE(pilot.PlayLevel()) << "lap " << lap + 1 << ", level " << level + 1;
        }
        if (lap == 0) first = engine::TakeCensus(pilot.World().World());
    }
    EXPECT_EQ(first.Growth(engine::TakeCensus(pilot.World().World())), "");
}

}  // namespace testing_support
