#include "effects/sequence/proxy_id_effect_controller.h"

#include "core/utilities/scene_singleton.h"
#include "effects/sequence/sequence_effect_base.h"
#include "engine/log/log.h"
#include "engine/object/world.h"

DESCRIBE(ProxyIDEffectController, engine::Component) {}

ProxyIDEffectController* ProxyIDEffectController::Instance() {
    return FindSceneSingleton<ProxyIDEffectController>();
}

void ProxyIDEffectController::Register(SequenceEffectBase* effect) {
    if (!effect) return;
    auto& held = _idToEffectDict[effect->ID()];
    if (!held) held = effect;
}

void ProxyIDEffectController::Unregister(SequenceEffectBase* effect) {
    if (effect) _idToEffectDict.erase(effect->ID());
}

SequenceEffectBase* ProxyIDEffectController::GetEffect(const std::string& id) {
    if (auto found = _idToEffectDict.find(id); found != _idToEffectDict.end() && found->second) {
        return found->second.Get();
    }
    for (SequenceEffectBase* effect : engine::FindAll<SequenceEffectBase>()) Register(effect);
    if (auto found = _idToEffectDict.find(id); found != _idToEffectDict.end() && found->second) {
        return found->second.Get();
    }
    engine::Log::Error(fmt::format("Cannot find effect with ID = \"{}\"", id), this);
    return nullptr;
}
