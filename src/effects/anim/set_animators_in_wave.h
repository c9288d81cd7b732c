// SetAnimatorsInWave: restarts a group of animators out of phase, so a crowd does not move in step.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/object/component.h"

class SetAnimatorsInWave : public engine::Component {
public:
    static void Describe(engine::Type<SetAnimatorsInWave>& type);

    bool UseRandomOffsync = true;
    // Rewritten when enabled without random offsync: 1 / the number of animators.
    float NormalizedOffsync = 0.1f;
    std::vector<engine::Ref<engine::Animator>> AnimatorList;

private:
    void Enabled() override;
    void AuthoringReset() override;
};
