// Restarts every idle animation and blend-shape loop of a Plimsy scene at each level's start, all in step or
// each at a random point of its cycle.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"

class PlimsyAnimationSyncMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<PlimsyAnimationSyncMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    bool _isSynced = true;
};
