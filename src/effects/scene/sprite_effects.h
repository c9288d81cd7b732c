// Sprite effects: a pulsing alpha in real time, and a flip-book of pictures.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"

class SpriteSineAlpha : public engine::Component {
public:
    static void Describe(engine::Type<SpriteSineAlpha>& type);

    // The alpha of the current real time over the colour cached at start.
    void SetColor();

    engine::Ref<engine::SpriteRenderer> MySpriteRenderer;
    float SinTimeScale = 1.0f;  // cycles per second
    engine::Vector2 MinMaxAlpha{0.1f, 0.5f};
    engine::Color CachedColor = engine::kWhite;

private:
    void Started() override;
    void Tick() override;
};

// Shows its pictures in turn on a sprite renderer; with no pictures it does nothing.
class SpriteRendererFrameAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<SpriteRendererFrameAnimationController>& type);

    int CurrentFrameIndex() const { return _currentFrameIndex; }

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();
    void Show();

    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<engine::Ref<engine::Texture2D>> _spriteList;
    float _timePerSprite = 0.5f;  // seconds of game time
    bool _useTimePerSpriteRange = true;
    engine::Vector2 _timePerSpriteRange{0.5f, 1.0f};
    bool _useRandomInitialWait = true;
    bool _useRandomInitialFrame = true;
    int _currentFrameIndex = 0;
};
