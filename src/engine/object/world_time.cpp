/*
 * Each function asks for the current world's clock at the moment of the call and keeps no
 * reference to it, so after another world becomes current the same calls read and change that
 * world's time.
 */
#include "engine/object/world_time.h"

#include "engine/object/world_base.h"

namespace engine::Time {
namespace {

Clock& Current() { return WorldBase::Current().GetClock(); }

}  // namespace

float Delta() { return Current().Delta(); }
float UnscaledDelta() { return Current().UnscaledDelta(); }
float Now() { return Current().Now(); }
float UnscaledNow() { return Current().UnscaledNow(); }
float RealNow() { return Current().RealNow(); }
float Scale() { return Current().Scale(); }
void SetScale(float scale) { Current().SetScale(scale); }
float FixedStep() { return Current().FixedStep(); }
void SetFixedStep(float step) { Current().SetFixedStep(step); }
uint64_t FrameCount() { return Current().FrameCount(); }

}  // namespace engine::Time
