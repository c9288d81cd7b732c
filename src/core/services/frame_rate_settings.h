// Components that set the application's target frame rate and vertical-sync count.
#pragma once

#include "engine/object/component.h"

// Sets the target frame rate once, when created.
class SetTargetFrameRate : public engine::Component {
public:
    static void Describe(engine::Type<SetTargetFrameRate>& type);

    int TargetFrameRate = 60;

private:
    void Created() override;
};

// Sets the target frame rate and the vertical-sync count when enabled, or when asked.
class LimitTargetFramerate : public engine::Component {
public:
    static void Describe(engine::Type<LimitTargetFramerate>& type);

    void Apply();

    bool ApplyOnEnable = true;
    bool SetTargetFramerate = true;
    int TargetFrameRate = 60;
    bool SetVSync = true;
    int VSyncValue = 0;  // 0 = no vertical sync

private:
    void Enabled() override;
};
