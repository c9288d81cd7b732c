/*
 * Maps string IDs to sequence steps so that one step can run another by name. Steps add and remove
 * themselves as they are enabled and disabled, and a look-up that misses falls back to one scan of
 * the scene before it gives up.
 */
#include "effects/sequence/proxy_id_effect_controller.h"

#include "core/utilities/scene_singleton.h"
#include "effects/sequence/sequence_effect_base.h"
#include "engine/log/log.h"
#include "engine/world/world.h"

DESCRIBE(ProxyIDEffectController, engine::Component) {}

ProxyIDEffectController* ProxyIDEffectController::Instance() {
    return FindSceneSingleton<ProxyIDEffectController>();
}

void ProxyIDEffectController::Register(SequenceEffectBase* effect) {
    if (!effect) return;
    _idToEffectDict.Add(effect->ID(), effect);
}

void ProxyIDEffectController::Unregister(SequenceEffectBase* effect) {
    if (effect) _idToEffectDict.Remove(effect->ID());
}

SequenceEffectBase* ProxyIDEffectController::GetEffect(const std::string& id) {
    if (SequenceEffectBase* found = _idToEffectDict.Find(id)) return found;
    // Register does not look at a step's own _register flag, so steps that do not register
    // themselves are found here too.
    for (SequenceEffectBase* effect : engine::FindAll<SequenceEffectBase>()) Register(effect);
    if (SequenceEffectBase* found = _idToEffectDict.Find(id)) return found;
    engine::Log::Error(fmt::format("Cannot find effect with ID = \"{}\"", id), this);
    return nullptr;
}
