// Animations of material properties: a pulsing alpha, a colour tween, a sine float, timed material swaps.
// Most change the shared material itself, so every renderer using it changes too.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/routine.h"

// Pulses the alpha of a colour property along a cosine, starting at the high end; puts the colour back
// when destroyed.
class MaterialAlphaTween : public engine::Component {
public:
    static void Describe(engine::Type<MaterialAlphaTween>& type);

    engine::Ref<engine::Material> Material;
    std::string ColorID = "_TintColor";
    engine::Vector2 AlphaRange{0.0f, 1.0f};  // alpha at the low and the high point
    float SinePeriod = 3.0f;                 // seconds; raised to 0.01 when below

private:
    void Started() override;
    void Enabled() override;
    void Tick() override;
    void Destroyed() override;

    int _colorIDNumber = -1;                              // of ColorID, looked up when started
    engine::Color _initialColor{0.0f, 0.0f, 0.0f, 0.0f};  // recorded when started
    bool _hasInitialColor = false;
    float _currentTime = 0.0f;
};

// Tweens a colour property from StartColor to EndColor once, or forever as a saw-tooth, optionally on a
// private copy of the material.
class MaterialColorPropertyTween : public engine::Component {
public:
    static void Describe(engine::Type<MaterialColorPropertyTween>& type);

    // Starts a run beside any still going; the first with CreateMaterialInstance makes the copy.
    void Execute();
    void SetToStart();
    void SetToEnd();
    void SetStartOnEnable(bool value) { StartOnEnable = value; }

    bool StartOnEnable = true;
    bool ResetOnDisable = true;
    bool CreateMaterialInstance = false;
    engine::Ref<engine::MeshRenderer> Renderer;
    // Used unless UseMaterialIndex, and the one a private copy replaces in the renderer's slots.
    engine::Ref<engine::Material> Material;
    bool UseMaterialIndex = false;
    int MaterialIndex = 0;
    std::string ColorPropertyName = "_TintColor";
    engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color EndColor{1.0f, 1.0f, 1.0f, 1.0f};
    float AnimationTime = 1.0f;  // seconds of one pass; a loop without a positive time just ends at EndColor
    bool LoopTime = false;
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();

    engine::Ref<engine::Material> _materialInstance;
};

// Sets a float property to Offset + Amplitude sin(time TimeScale + TimeOffset) every frame while CanUpdate.
class MaterialFloatSine : public engine::Component {
public:
    static void Describe(engine::Type<MaterialFloatSine>& type);

    bool CanExecute() const;

    engine::Ref<engine::Material> Material;
    std::string ParamName;
    float Offset = 0.0f;
    float Amplitude = 1.0f;
    float TimeScale = 1.0f;
    float TimeOffset = 0.0f;
    bool UseGameTime = true;  // else CustomTime
    float CustomTime = 0.0f;
    bool CanUpdate = false;
    bool ExecuteInEditMode = true;

private:
    void Tick() override;
};

// Every SwitchDelay seconds gives each group of renderers the next material of its list; gives the
// recorded materials back when disabled.
class MaterialChangeTimedController : public engine::Component {
public:
    // One group of renderers and the materials they cycle through.
    struct Data {
        static void Describe(engine::Type<Data>& type);

        // Records the renderers' current materials.
        void Setup();
        // Gives each renderer back its recorded material.
        void Unsetup();
        // The next material for every renderer; an empty MaterialList changes nothing.
        void Update();

        std::vector<engine::Ref<engine::MeshRenderer>> RendererList;
        std::vector<engine::Ref<engine::Material>> MaterialList;
        std::vector<engine::Ref<engine::Material>> _initialMaterialList;
        int CurrentIndex = 0;  // kept across enables: cycling resumes where it stopped
    };

    static void Describe(engine::Type<MaterialChangeTimedController>& type);

    std::vector<Data> DataList;
    float SwitchDelay = 0.5f;  // seconds of game time

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();
};
