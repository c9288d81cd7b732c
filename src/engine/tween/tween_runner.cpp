/*
 * Keeps shared ownership of started tweens and advances them from LateFrame. A pass first lets a
 * tween notice a lost target, then skips paused and newly made ones, then advances the rest, and
 * clears out finished entries at the end.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/world_base.h"
#include "engine/tween/tween.h"

namespace engine {

REGISTER_WORLD_SERVICE(TweenRunner);

TweenRunner& TweenRunner::Of(WorldBase& world) {
    TweenRunner* runner = world.Service<TweenRunner>();
    if (!runner) throw std::logic_error("the world has no tween runner");
    return *runner;
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    if (tween) _tweens.push_back(std::move(tween));
}

size_t TweenRunner::LiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->InSequence();
    }));
}

void TweenRunner::LateFrame() {
    const Clock& clock = _world.GetClock();
    const uint64_t frame = clock.FrameCount();
    // Nothing is erased until the loop ends, so indexes below this count stay valid while
    // callbacks append.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy: a callback may add tweens, which moves the list.
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->InSequence() || !tween->IsActive()) continue;
        // Comes before the playing and same-frame tests, so a paused tween also goes once its
        // target is lost.
        _world.Guard(nullptr, [&] { tween->KillIfTargetLost(); });
        if (!tween->IsActive()) continue;
        if (!tween->IsPlaying() || tween->MadeInFrame() == frame) continue;
        const float delta = tween->IgnoresTimeScale() ? clock.UnscaledDelta() : clock.Delta();
        _world.Guard(tween->Target(), [&] { tween->Advance(delta); });
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->InSequence(); });
}

}  // namespace engine
