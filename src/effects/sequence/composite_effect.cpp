/*
 * Plays a list of steps as a chain in which each step's completion report starts the next. The
 * controller's Execute caches the steps, sets them up and then executes the composite, which calls
 * PlayNextEffect. From there OnExecutedListener calls PlayNextEffect for each report until the
 * list is used up and the composite reports itself. A composite is a step too, so one can sit
 * inside another.
 */
#include "effects/sequence/composite_effect.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(CompositeEffect, SequenceEffectBase) {
    FIELDS(_sequenceEffectList, _cacheInactive, _showLog, _currentEffectIndex);
    OPERATIONS(CacheEffectsFromChildren, PlayNextEffect);
}

DESCRIBE(SequenceEffectController, engine::Component) {
    FIELDS(_effect, _executeOnEnable);
    OPERATIONS(Execute, PlayNextEffect);
}

namespace {

// Every step a composite plays itself or through the composites it holds, however deep.
void CollectPlayedSteps(const CompositeEffect& composite, std::vector<SequenceEffectBase*>& steps) {
    for (const auto& step : composite.SequenceEffectList()) {
        SequenceEffectBase* effect = step.Get();
        // Skipping steps already collected also ends the recursion if composites hold each other.
        if (!effect || std::ranges::find(steps, effect) != steps.end()) continue;
        steps.push_back(effect);
        if (const auto* nested = dynamic_cast<const CompositeEffect*>(effect))
            CollectPlayedSteps(*nested, steps);
    }
}

}  // namespace

void CompositeEffect::CacheEffectsFromChildren() {
    // Nested lists have to be filled first, because the pruning below reads them to learn which
    // steps are already played elsewhere.
    for (CompositeEffect* nested : GetGameObject().GetComponentsInChildren<CompositeEffect>(_cacheInactive)) {
        if (nested != this) nested->CacheEffectsFromChildren();
    }
    _sequenceEffectList.clear();
    for (SequenceEffectBase* step : GetGameObject().GetComponentsInChildren<SequenceEffectBase>(false)) {
        if (step != this) _sequenceEffectList.emplace_back(step);
    }
    for (size_t i = 0; i < _sequenceEffectList.size(); ++i) {
        const auto* nested = dynamic_cast<const CompositeEffect*>(_sequenceEffectList[i].Get());
        if (!nested) continue;
        std::vector<SequenceEffectBase*> played;
        CollectPlayedSteps(*nested, played);
        for (SequenceEffectBase* step : played) {
            const auto at =
                std::ranges::find_if(_sequenceEffectList, [step](const auto& s) { return s.Get() == step; });
            if (at == _sequenceEffectList.end()) continue;
            // Erasing an earlier entry shifts the nested composite down by one, so the index
            // follows it. In [A, N, B], where N plays A and B, erasing A moves N from 1 to 0;
            // erasing B then leaves the index alone.
            if (static_cast<size_t>(at - _sequenceEffectList.begin()) < i) --i;
            _sequenceEffectList.erase(at);
        }
    }
}

void CompositeEffect::Setup() {
    for (const auto& step : _sequenceEffectList) {
        step->Setup();
        step->OnExecuted.AddListener(this, &CompositeEffect::OnExecutedListener);
    }
    _currentEffectIndex = -1;
    SequenceEffectBase::Setup();
}

void CompositeEffect::PlayNextEffect() {
    // The cast to int makes an empty list work: its limit is -1, which the starting index already
    // meets, so the composite reports at once. In unsigned arithmetic, 0 - 1 would wrap round.
    if (_currentEffectIndex >= static_cast<int>(_sequenceEffectList.size()) - 1) {
        ReportExecuted();
        return;
    }
    // Moves on before executing, since a step may report from inside Execute and re-enter this
    // method.
    ++_currentEffectIndex;
    SequenceEffectBase& step = *_sequenceEffectList[static_cast<size_t>(_currentEffectIndex)];
    if (_showLog) {
        engine::Log::Info(fmt::format("Executing effect of type \"{}\" on object \"{}\"",
                                      step.GetType().Name(), step.GetGameObject().Name()),
                          &step);
    }
    step.Execute();
}

void CompositeEffect::OnExecutedListener(SequenceEffectBase* effect) {
    if (_showLog) {
        engine::Log::Warning(fmt::format("On Executed listener {} on composite {}",
                                         effect ? effect->GetType().Name() : "", GetGameObject().Name()),
                             effect);
    }
    PlayNextEffect();
}

void SequenceEffectController::Enabled() {
    if (_executeOnEnable) Execute();
}

void SequenceEffectController::Execute() {
    // Setup walks the list that caching has just built, and execution needs the listeners that
    // Setup adds.
    _effect->CacheEffectsFromChildren();
    _effect->Setup();
    _effect->Execute();
}

void SequenceEffectController::PlayNextEffect() { _effect->PlayNextEffect(); }
