// ProxyIDEffect: a step that runs the step registered under another ID and reports when that one does.
#pragma once

#include <string>

#include "effects/sequence/sequence_effect_base.h"

class ProxyIDEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<ProxyIDEffect>& type);

    // Finds the other step and sets it up. An ID that leads back into this proxy's own set-up or execution
    // (itself, or a composite around it) is refused with an error.
    void Setup() override;
    void OnExecutedListener(SequenceEffectBase* effect);

    const std::string& OtherEffectID() const { return _otherEffectID; }

protected:
    void CustomExecute() override;
    void Disabled() override;

private:
    // Logs the refusal when the proxy is already inside the call that `busy` guards.
    bool Reentered(bool busy) const;

    std::string _otherEffectID;
    engine::Ref<SequenceEffectBase> _otherEffect;
    bool _didSubscribe = false;
    bool _inSetup = false;
    bool _inExecute = false;
};
