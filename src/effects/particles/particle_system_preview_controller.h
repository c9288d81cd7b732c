// ParticleSystemPreviewController: shows one effect of the effect gallery, replaying one-shot systems.
#pragma once

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

class ParticleSystemPreviewController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemPreviewController>& type);

    void Play();
    // Stops with the children, clears every particle and switches emission off.
    void Stop();
    void Cache();
    void CacheParticleSystem();
    // Fills only the materials the renderer lacks.
    void SetMaterials(engine::Ref<engine::Material> m, engine::Ref<engine::Material> tm);
    void SetCanvasEnabled(bool value);

    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::ParticleSystem> ParticleSystemRenderer;  // its rendering settings
    engine::Ref<engine::Text> Text;
    bool SetTextByParticleSystemObjectAtRuntime = true;
    float AutoLoopingTimeDelayFactor = 1.5f;
    engine::Ref<engine::Component> DistanceEmissionComponent;
    engine::Ref<engine::Transform> ParticleSystemRootTransform;
    engine::Ref<engine::Canvas> Canvas;

private:
    void Enabled() override;
    void Tick() override;
    void AuthoringReset() override;

    bool _shouldAutoLoop = false;
    float _loopingTime = 0.0f;
    float _currentLoopingTime = 0.0f;
    bool _isStopped = false;
};

// Marks the effect gallery's scene.
class ParticleSystemPreviewSceneManager : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemPreviewSceneManager>& type);
};
