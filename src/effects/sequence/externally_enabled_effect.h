// ExternallyEnabledEffect: a step that waits for an outside call (a button, a scene event) to go on.
#pragma once

#include "effects/sequence/sequence_effect_base.h"

class ExternallyEnabledEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<ExternallyEnabledEffect>& type);

    // Reports completion, whether or not the step is running: a chain listening moves on.
    void Continue() { ReportExecuted(); }

private:
    void CustomExecute() override {}
};
