/*
 * Passes the configured frame rate and vertical-sync values to the world's clock, one component at
 * creation and the other on enabling or on request.
 */
#include "core/services/frame_rate_settings.h"

#include "engine/world/world.h"

DESCRIBE(SetTargetFrameRate, engine::Component) { FIELDS(TargetFrameRate); }

void SetTargetFrameRate::Created() {
    engine::World::Current().GetClock().SetTargetFrameRate(TargetFrameRate);
}

DESCRIBE(LimitTargetFramerate, engine::Component) {
    FIELDS(ApplyOnEnable, SetTargetFramerate, TargetFrameRate, SetVSync, VSyncValue);
    OPERATIONS(Apply);
}

void LimitTargetFramerate::Enabled() {
    if (ApplyOnEnable) Apply();
}

void LimitTargetFramerate::Apply() {
    engine::Clock& clock = engine::World::Current().GetClock();
    // Each setting has its own switch; one that is off leaves the clock's present value alone.
    if (SetTargetFramerate) clock.SetTargetFrameRate(TargetFrameRate);
    if (SetVSync) clock.SetVSyncCount(VSyncValue);
}
