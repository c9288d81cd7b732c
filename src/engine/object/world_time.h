// The current world's clock, for game code: Time::Delta().
#pragma once

#include <cstdint>

#include "engine/time/clock.h"

namespace engine::Time {

float Delta();
float UnscaledDelta();
float Now();
float UnscaledNow();
float RealNow();
float Scale();
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float step);
uint64_t FrameCount();

}  // namespace engine::Time
