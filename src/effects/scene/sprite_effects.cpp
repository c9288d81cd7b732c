/*
 * Animates sprite renderers, one by rewriting the alpha on each tick, the other by swapping
 * textures from a routine. The alpha pulse works from a colour cached at start, while the
 * flip-book keeps its position in _currentFrameIndex and runs its routine only between Enabled and
 * Disabled.
 */
#include "effects/scene/sprite_effects.h"

#include "effects/motion/sine_motions.h"
#include "engine/math/random.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

namespace {

engine::Random& Rng() { return engine::World::Current().GetRandom(); }

}  // namespace

DESCRIBE(SpriteSineAlpha, engine::Component) {
    FIELDS(MySpriteRenderer, SinTimeScale, MinMaxAlpha, CachedColor);
    OPERATIONS(SetColor);
}

void SpriteSineAlpha::Started() {
    // Must come before the first SetColor, which writes the whole cached colour; a tint given to
    // the renderer later is overwritten on the next tick.
    CachedColor = MySpriteRenderer->GetColor();
    SetColor();
}

void SpriteSineAlpha::Tick() { SetColor(); }

void SpriteSineAlpha::SetColor() {
    const float s = SineWave(engine::Time::RealNow(), SinTimeScale, 0.0f);
    // A wave value of 0.5 with the default range gives 0.1 + 0.4 * 0.5 = 0.3.
    CachedColor.a = MinMaxAlpha.x + (MinMaxAlpha.y - MinMaxAlpha.x) * s;
    MySpriteRenderer->SetColor(CachedColor);
}

DESCRIBE(SpriteRendererFrameAnimationController, engine::Component) {
    FIELDS(_renderer, _spriteList, _timePerSprite, _useTimePerSpriteRange, _timePerSpriteRange,
           _useRandomInitialWait, _useRandomInitialFrame, _currentFrameIndex);
}

void SpriteRendererFrameAnimationController::Show() {
    _renderer->SetTexture(_spriteList[static_cast<size_t>(_currentFrameIndex)]);
}

void SpriteRendererFrameAnimationController::Enabled() {
    if (_spriteList.empty()) return;
    // Drawn before the routine starts, because CRT takes both its initial wait and its frame time
    // from this field.
    if (_useTimePerSpriteRange) _timePerSprite = Rng().Range(_timePerSpriteRange.x, _timePerSpriteRange.y);
    if (_useRandomInitialFrame) {
        _currentFrameIndex = Rng().Range(0, static_cast<int>(_spriteList.size()));
        Show();
    }
    StartRoutine("CRT", CRT());
}

void SpriteRendererFrameAnimationController::Disabled() { StopRoutine("CRT"); }

engine::Routine SpriteRendererFrameAnimationController::CRT() {
    if (_useRandomInitialWait) co_await engine::Seconds(Rng().Value() * _timePerSprite);
    // Copied once, so the pace stays fixed until the component is enabled again.
    const float wait = _timePerSprite;
    while (!_spriteList.empty()) {
        // Advances before showing and wraps at the end: with three pictures, index 2 is followed
        // by 0.
        _currentFrameIndex = (_currentFrameIndex + 1) % static_cast<int>(_spriteList.size());
        Show();
        co_await engine::Seconds(wait);
    }
}
