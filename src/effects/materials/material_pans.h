// Texture pans on a material: continuous (main texture, a named texture, a named vector), in steps, and
// random offset jumps. Each changes the material asset itself and puts back what it recorded.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"

// Pans the main texture's offset by PanSpeed times SpeedFactor per second.
class MaterialPan : public engine::Component {
public:
    static void Describe(engine::Type<MaterialPan>& type);

    float SpeedFactor = 1.0f;
    engine::Vector2 PanSpeed{1.0f, 0.0f};  // units per second
    engine::Ref<engine::Material> MaterialToPan;

private:
    void Started() override;
    void Tick() override;
    void Destroyed() override;

    engine::Vector2 _initialPan{0.0f};  // recorded when started
    engine::Vector2 _currentOffset{0.0f};
    bool _hasInitialPan = false;
};

// Pans the offset of texture TextureIDToPan.
class MaterialPanCustomTexture : public engine::Component {
public:
    static void Describe(engine::Type<MaterialPanCustomTexture>& type);

    std::string TextureIDToPan;
    float SpeedFactor = 1.0f;
    engine::Vector2 PanSpeed{1.0f, 0.0f};
    engine::Ref<engine::Material> MaterialToPan;

private:
    void Started() override;
    void Tick() override;
    void Destroyed() override;

    engine::Vector2 _initialPan{0.0f};
    engine::Vector2 _currentOffset{0.0f};
    int _id = -1;  // of TextureIDToPan, looked up when started
    bool _hasInitialPan = false;
};

// Pans the four-component property VectorIDToPan.
class MaterialPanCustomVector : public engine::Component {
public:
    static void Describe(engine::Type<MaterialPanCustomVector>& type);

    std::string VectorIDToPan;
    float SpeedFactor = 1.0f;
    engine::Vector4 PanSpeed{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Material> MaterialToPan;

private:
    void Started() override;
    void Tick() override;
    void Destroyed() override;

    engine::Vector4 _initialPan{0.0f};
    engine::Vector4 _currentOffset{0.0f};
    int _id = -1;  // of VectorIDToPan, looked up when started
    bool _hasInitialPan = false;
};

// Adds Offset to the main texture's offset every Delay seconds, counting from its own running offset (not
// the material's); writes the recorded offset back when disabled.
class MaterialDiscretePan : public engine::Component {
public:
    static void Describe(engine::Type<MaterialDiscretePan>& type);

    engine::Ref<engine::Material> Material;
    engine::Vector2 Offset{0.0f};
    float Delay = 0.25f;  // seconds of game time between steps

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();

    engine::Vector2 _initialOffset{0.0f};
    engine::Vector2 _currentOffset{0.0f};  // kept across enables
};

// Jumps a texture's offset to random values at random intervals; puts back the offset found first.
class MaterialRandomUVOffset : public engine::Component {
public:
    static void Describe(engine::Type<MaterialRandomUVOffset>& type);

    // Records the starting offset, once.
    void Initialize();
    void Stop();
    // Writes the recorded offset back; nothing before one is recorded.
    void ResetOffset();

    std::string IDOfTextureToOffset;
    engine::Ref<engine::Material> Material;
    engine::Vector2 TimeBetweenOffsetsRange{0.1f, 0.1f};  // seconds
    float TimeBetweenOffsetsFactor = 1.0f;                // 0 or less: every frame
    engine::Vector2 OffsetXRange{0.0f, 1.0f};
    engine::Vector2 OffsetYRange{0.0f, 1.0f};

private:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    engine::Routine CRT();

    int _parameterID = -1;  // of IDOfTextureToOffset, looked up once
    engine::Vector2 _initialOffset{0.0f};
    bool _isInitialized = false;
};
