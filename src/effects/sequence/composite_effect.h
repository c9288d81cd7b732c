// CompositeEffect plays the steps found below its object one after another; SequenceEffectController runs
// a top-level one.
#pragma once

#include <vector>

#include "effects/sequence/sequence_effect_base.h"

class CompositeEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<CompositeEffect>& type);

    // Gathers the steps on active objects at and below its own, in hierarchy order, leaving out itself and
    // whatever a nested composite plays (at any depth); nested composites are cached first.
    void CacheEffectsFromChildren();
    // Sets every step up, listens to each step's completion and rewinds to before the first step.
    void Setup() override;
    // Starts the next step; after the last one, reports the whole sequence executed.
    void PlayNextEffect();
    void OnExecutedListener(SequenceEffectBase* effect);

    const std::vector<engine::Ref<SequenceEffectBase>>& SequenceEffectList() const {
        return _sequenceEffectList;
    }

protected:
    void CustomExecute() override { PlayNextEffect(); }

private:
    std::vector<engine::Ref<SequenceEffectBase>> _sequenceEffectList;
    bool _cacheInactive = false;  // also cache nested composites on inactive objects; their steps never run
    bool _showLog = true;
    int _currentEffectIndex = -1;  // the step played last
};

// Plays its composite: on enable when _executeOnEnable is set, from the first step on every Execute.
class SequenceEffectController : public engine::Component {
public:
    static void Describe(engine::Type<SequenceEffectController>& type);

    // Caches, sets up and executes the composite.
    void Execute();
    // Starts the composite's next step without waiting for the current one.
    void PlayNextEffect();

private:
    void Enabled() override;

    engine::Ref<CompositeEffect> _effect;
    bool _executeOnEnable = true;
};
