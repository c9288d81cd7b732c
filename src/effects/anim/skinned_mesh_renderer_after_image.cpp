/*
 * Leaves fading copies of a character behind it. Each tick the controller advances a timer, makes
 * a copy through Cache when time and distance allow, then ages the whole list in Fade. The
 * instance controller on each copy holds the frozen pose and the material whose alpha Fade lowers.
 * The controller destroys the copies when they expire or when it is destroyed itself.
 */
#include "effects/anim/skinned_mesh_renderer_after_image.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(SkinnedMeshRendererAfterImageInstanceController, engine::Component) {
    FIELDS(_skinnedMeshRenderer, _animator, _startColor, _startAlpha, _material);
}

void SkinnedMeshRendererAfterImageInstanceController::AuthoringReset() {
    if (!_skinnedMeshRenderer)
        _skinnedMeshRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>(true);
}

void SkinnedMeshRendererAfterImageInstanceController::Setup(const engine::Material& material,
                                                            engine::Animator& animator) {
    // A material of its own lets this copy fade without changing the shared one or the other
    // after-images. Destroyed releases it.
    _material = &engine::World::Current().CreateAsset<engine::Material>(material.Copy());
    for (engine::Ref<engine::Material>& slot : _skinnedMeshRenderer->Materials()) slot = _material;
    _startColor = _material->MainColor();
    _startAlpha = _startColor.a;

    const engine::AnimatorStateInfo live = animator.CurrentStateInfo(0);
    // Speed 0 holds the copy at the time passed to Play, while the live animator runs on.
    _animator->SetSpeed(0.0f);
    _animator->Play(live.shortNameHash, 0, live.normalizedTime);
}

void SkinnedMeshRendererAfterImageInstanceController::UpdateMaterial(float t) {
    engine::Color color = _startColor;
    // With a starting alpha of 0.8, t = 0.25 gives 0.6.
    color.a = (1.0f - t) * _startAlpha;
    _material->SetMainColor(color);
}

void SkinnedMeshRendererAfterImageInstanceController::Destroyed() {
    if (_material) engine::World::Current().Destroy(_material.Get());
}

DESCRIBE_RECORD(SkinnedMeshRendererAfterImageController::CacheData) {
    FIELDS(CurrentDuration, InstanceController);
}

DESCRIBE(SkinnedMeshRendererAfterImageController, engine::Component) {
    FIELDS(_canCache, _autoCache, _cacheDelay, _currentCacheDelay, _useUnscaledTime, _afterImageMaterial,
           _afterImageDuration, _minimumOffsetForAfterImage, _ignoreYForMinimumOffset, _lastPosition,
           _cacheAnimator, _cacheTransform, _prefab, _cacheDataList);
    OPERATIONS(Cache);
}

void SkinnedMeshRendererAfterImageController::Tick() {
    const float dt = _useUnscaledTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    if (_canCache && _autoCache) {
        _currentCacheDelay += dt;
        if (_currentCacheDelay >= _cacheDelay) {
            bool farEnough = true;
            if (_minimumOffsetForAfterImage > 0.0f) {
                const engine::Vector3 p = _cacheTransform->Position();
                engine::Vector3 d = _lastPosition - p;
                if (_ignoreYForMinimumOffset) d.y = 0.0f;
                // Compares squares to spare a root: an offset of 0.1 needs a squared distance of
                // 0.01.
                farEnough = glm::dot(d, d) >= _minimumOffsetForAfterImage * _minimumOffsetForAfterImage;
                // Kept only on a pass: a slow character must still add up to the distance over frames.
                if (farEnough) _lastPosition = p;
            }
            if (farEnough) {
                // Subtracting keeps the remainder, so the average pace holds: a delay of 0.25
                // reached at 0.27 carries 0.02 over.
                _currentCacheDelay -= _cacheDelay;
                Cache();
            } else {
                // Holding the timer at the delay retries on the next tick, without saving up
                // waiting time that would later release a burst of copies.
                _currentCacheDelay = _cacheDelay;
            }
        }
    }
    // Outside the caching test, so existing images still fade out after caching is switched off.
    Fade(dt);
}

void SkinnedMeshRendererAfterImageController::Cache() {
    engine::GameObject& copy =
        engine::Instantiate(*_prefab, _cacheTransform->Position(), _cacheTransform->Rotation());
    engine::Ref<SkinnedMeshRendererAfterImageInstanceController> instance =
        copy.GetComponent<SkinnedMeshRendererAfterImageInstanceController>();
    if (!instance) {
        engine::Destroy(copy);
        // The timer asks again every few frames; one report is enough.
        if (!std::exchange(_reportedMissingInstance, true))
            engine::Log::Error(
                "the after-image template has no SkinnedMeshRendererAfterImageInstanceController", this);
        return;
    }
    instance->Setup(*_afterImageMaterial, *_cacheAnimator);
    _cacheDataList.push_back({0.0f, instance});
}

void SkinnedMeshRendererAfterImageController::Fade(float dt) {
    // Going backwards, an erase shifts only entries already visited.
    for (size_t i = _cacheDataList.size(); i-- > 0;) {
        CacheData& data = _cacheDataList[i];
        data.CurrentDuration += dt;
        // Also drops entries whose copy was destroyed elsewhere. Testing the age first keeps t
        // below 1 and a duration of 0 away from the division below.
        if (!data.InstanceController || _afterImageDuration <= data.CurrentDuration) {
            if (data.InstanceController) engine::Destroy(data.InstanceController->GetGameObject());
            _cacheDataList.erase(_cacheDataList.begin() + static_cast<ptrdiff_t>(i));
        } else {
            data.InstanceController->UpdateMaterial(data.CurrentDuration / _afterImageDuration);
        }
    }
}

void SkinnedMeshRendererAfterImageController::Destroyed() {
    // Nothing else here would fade or remove the remaining copies once the controller is gone.
    for (CacheData& data : _cacheDataList) {
        if (data.InstanceController) engine::Destroy(data.InstanceController->GetGameObject());
    }
    _cacheDataList.clear();
}
