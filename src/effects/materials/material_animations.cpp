#include "effects/materials/material_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"
#include "engine/render/material_property_id.h"
#include "engine/world/world.h"

DESCRIBE(MaterialAlphaTween, engine::Component) {
    FIELDS(Material, ColorID, _colorIDNumber, _initialColor, _currentTime, AlphaRange, SinePeriod);
}

DESCRIBE(MaterialColorPropertyTween, engine::Component) {
    FIELDS(StartOnEnable, ResetOnDisable, CreateMaterialInstance, Renderer, Material, UseMaterialIndex,
           MaterialIndex, _materialInstance, ColorPropertyName, StartColor, EndColor, AnimationTime, LoopTime,
           AnimationCurve);
    OPERATIONS(Execute, SetToStart, SetToEnd);
    OVERLOAD(SetStartOnEnable, void(bool));
}

DESCRIBE(MaterialFloatSine, engine::Component) {
    FIELDS(Material, ParamName, Offset, Amplitude, TimeScale, TimeOffset, UseGameTime, CustomTime, CanUpdate,
           ExecuteInEditMode);
}

DESCRIBE_RECORD(MaterialChangeTimedController::Data) {
    FIELDS(RendererList, MaterialList, _initialMaterialList, CurrentIndex);
}

DESCRIBE(MaterialChangeTimedController, engine::Component) { FIELDS(DataList, SwitchDelay); }

void MaterialAlphaTween::Started() {
    _colorIDNumber = engine::MaterialPropertyID(ColorID);
    _initialColor = Material->GetColor(engine::MaterialPropertyName(_colorIDNumber));
    _hasInitialColor = true;
}

void MaterialAlphaTween::Enabled() { _currentTime = 0.0f; }

void MaterialAlphaTween::Tick() {
    if (!_hasInitialColor) return;
    _currentTime += engine::Time::Delta();
    if (SinePeriod < 0.01f) SinePeriod = 0.01f;
    const float c = std::cos(_currentTime * 2.0f * engine::kPi / SinePeriod) * 0.5f + 0.5f;
    engine::Color color = _initialColor;
    color.a = std::clamp(engine::Lerp(AlphaRange.x, AlphaRange.y, c), 0.0f, 1.0f);
    Material->SetColor(engine::MaterialPropertyName(_colorIDNumber), color);
}

void MaterialAlphaTween::Destroyed() {
    // Destroyed before it started, it recorded nothing and so writes nothing.
    if (_hasInitialColor && Material)
        Material->SetColor(engine::MaterialPropertyName(_colorIDNumber), _initialColor);
}

void MaterialColorPropertyTween::Enabled() {
    if (StartOnEnable) Execute();
}

void MaterialColorPropertyTween::Disabled() {
    if (ResetOnDisable) SetToStart();
}

void MaterialColorPropertyTween::Execute() {
    engine::Ref<engine::Material> source = Material;
    if (UseMaterialIndex) {
        const auto& slots = Renderer->Materials();
        source = MaterialIndex >= 0 && MaterialIndex < static_cast<int>(slots.size())
                     ? slots[static_cast<size_t>(MaterialIndex)]
                     : engine::Ref<engine::Material>();
    }
    if (!CreateMaterialInstance) {
        _materialInstance = source;
    } else if (!_materialInstance) {
        _materialInstance = &engine::World::Current().CreateAsset<engine::Material>(source->Copy());
        if (Renderer) {
            std::vector<engine::Ref<engine::Material>> slots = Renderer->Materials();
            for (auto& slot : slots) {
                if (slot.Get() == Material.Get()) slot = _materialInstance;
            }
            Renderer->Materials() = slots;
        }
    }
    StartRoutine("CRT", CRT());
}

void MaterialColorPropertyTween::SetToStart() {
    if (_materialInstance) _materialInstance->SetColor(ColorPropertyName, StartColor);
}

void MaterialColorPropertyTween::SetToEnd() {
    if (_materialInstance) _materialInstance->SetColor(ColorPropertyName, EndColor);
}

engine::Routine MaterialColorPropertyTween::CRT() {
    for (float t = 0.0f;;) {
        if (t >= AnimationTime) {
            // A loop of no length would never leave the subtraction.
            if (!LoopTime || !(AnimationTime > 0.0f)) {
                SetToEnd();
                co_return;
            }
            t = engine::Repeat(t, AnimationTime);
        }
        const float f = engine::Clamp01(AnimationCurve.Evaluate(t / AnimationTime));
        _materialInstance->SetColor(ColorPropertyName, engine::Lerp(StartColor, EndColor, f));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

bool MaterialFloatSine::CanExecute() const {
    return engine::World::Current().IsPlaying() || ExecuteInEditMode;
}

void MaterialFloatSine::Tick() {
    if (!CanExecute() || !CanUpdate || !Material) return;
    const float time = UseGameTime ? engine::Time::Now() : CustomTime;
    Material->SetFloat(ParamName, Offset + Amplitude * std::sin(time * TimeScale + TimeOffset));
}

void MaterialChangeTimedController::Data::Setup() {
    _initialMaterialList.clear();
    for (const auto& renderer : RendererList) _initialMaterialList.push_back(renderer->Material());
}

void MaterialChangeTimedController::Data::Unsetup() {
    for (size_t i = 0; i < RendererList.size() && i < _initialMaterialList.size(); ++i) {
        RendererList[i]->SetMaterial(_initialMaterialList[i]);
    }
}

void MaterialChangeTimedController::Data::Update() {
    if (MaterialList.empty()) return;
    CurrentIndex = (CurrentIndex + 1) % static_cast<int>(MaterialList.size());
    for (const auto& renderer : RendererList)
        renderer->SetMaterial(MaterialList[static_cast<size_t>(CurrentIndex)]);
}

void MaterialChangeTimedController::Enabled() {
    for (Data& data : DataList) data.Setup();
    StartRoutine("CRT", CRT());
}

void MaterialChangeTimedController::Disabled() {
    StopRoutine("CRT");
    for (Data& data : DataList) data.Unsetup();
}

engine::Routine MaterialChangeTimedController::CRT() {
    const float delay = SwitchDelay;
    while (true) {
        co_await engine::Seconds(delay);
        for (Data& data : DataList) data.Update();
    }
}
