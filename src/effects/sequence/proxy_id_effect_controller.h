// ProxyIDEffectController: the scene's registry of sequence steps by ID, for steps that run another by name.
#pragma once

#include <string>

#include "effects/registry/id_registry.h"
#include "engine/object/component.h"
#include "engine/ref/ref.h"

class SequenceEffectBase;

class ProxyIDEffectController : public engine::Component {
public:
    static void Describe(engine::Type<ProxyIDEffectController>& type);

    // The cached instance, else the first in the scene; never created.
    static ProxyIDEffectController* Instance();

    // The first step registered under an ID keeps it; later ones are ignored without a message.
    void Register(SequenceEffectBase* effect);
    // Removes the entry under the step's ID, whichever step holds it.
    void Unregister(SequenceEffectBase* effect);
    // On a miss, registers every active step of the scene (first wins per ID) and looks again; still
    // missing logs an error and gives null.
    SequenceEffectBase* GetEffect(const std::string& id);

private:
    IDRegistry<SequenceEffectBase> _idToEffectDict;
};
