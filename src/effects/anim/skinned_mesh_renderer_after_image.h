// After-images: fading frozen copies of an animated character, left behind it while it moves.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"

// On the copy's root: its own material instance, and its animator frozen in the live pose.
class SkinnedMeshRendererAfterImageInstanceController : public engine::Component {
public:
    static void Describe(engine::Type<SkinnedMeshRendererAfterImageInstanceController>& type);

    // Paints every slot with one copy of `material`, and freezes the copy in the state and time that
    // `animator` is in on layer 0.
    void Setup(const engine::Material& material, engine::Animator& animator);
    // The copy's colour at alpha (1 - t) x the starting alpha.
    void UpdateMaterial(float t);

    engine::Material* GetMaterial() const { return _material.Get(); }

private:
    void AuthoringReset() override;
    void Destroyed() override;

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<engine::Animator> _animator;
    engine::Color _startColor = engine::kWhite;
    float _startAlpha = 1.0f;
    engine::Ref<engine::Material> _material;
};

class SkinnedMeshRendererAfterImageController : public engine::Component {
public:
    static void Describe(engine::Type<SkinnedMeshRendererAfterImageController>& type);

    struct CacheData {
        static void Describe(engine::Type<CacheData>& type);
        float CurrentDuration = 0.0f;  // age in seconds
        engine::Ref<SkinnedMeshRendererAfterImageInstanceController> InstanceController;
    };

    // Makes one after-image now, at the character's world pose.
    void Cache();

    const std::vector<CacheData>& CacheDataList() const { return _cacheDataList; }

private:
    void Tick() override;
    void Destroyed() override;
    void Fade(float dt);

    bool _canCache = false;
    bool _autoCache = true;
    float _cacheDelay = 0.25f;  // seconds between after-images
    float _currentCacheDelay = 0.0f;
    bool _useUnscaledTime = true;
    engine::Ref<engine::Material> _afterImageMaterial;
    float _afterImageDuration = 0.5f;
    float _minimumOffsetForAfterImage = 0.1f;  // 0 or less: no distance test
    bool _ignoreYForMinimumOffset = true;
    engine::Vector3 _lastPosition{0.0f};  // where the last image that passed the distance test was made
    engine::Ref<engine::Animator> _cacheAnimator;
    engine::Ref<engine::Transform> _cacheTransform;
    engine::Ref<engine::GameObject> _prefab;
    std::vector<CacheData> _cacheDataList;  // oldest first
    bool _reportedMissingInstance = false;
};
