#include "effects/materials/material_pans.h"

#include "engine/math/random.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"
#include "engine/render/material_property_id.h"
#include "engine/world/world.h"

DESCRIBE(MaterialPan, engine::Component) {
    FIELDS(SpeedFactor, PanSpeed, MaterialToPan, _initialPan, _currentOffset);
}

DESCRIBE(MaterialPanCustomTexture, engine::Component) {
    FIELDS(TextureIDToPan, SpeedFactor, PanSpeed, MaterialToPan, _initialPan, _currentOffset, _id);
}

DESCRIBE(MaterialPanCustomVector, engine::Component) {
    FIELDS(VectorIDToPan, SpeedFactor, PanSpeed, MaterialToPan, _initialPan, _currentOffset, _id);
}

DESCRIBE(MaterialDiscretePan, engine::Component) {
    FIELDS(Material, Offset, Delay, _initialOffset, _currentOffset);
}

DESCRIBE(MaterialRandomUVOffset, engine::Component) {
    FIELDS(IDOfTextureToOffset, Material, TimeBetweenOffsetsRange, TimeBetweenOffsetsFactor, OffsetXRange,
           OffsetYRange, _parameterID, _initialOffset, _isInitialized);
    OPERATIONS(Initialize, Stop, ResetOffset);
}

namespace {

// A texture's offset, kept by the material in its "<name>_ST" vector as (scale x, y, offset x, y).
engine::Vector2 TextureOffset(const engine::Material& material, const std::string& texture) {
    const engine::Vector4 scaleOffset = material.GetVector(texture + "_ST");
    return {scaleOffset.z, scaleOffset.w};
}

float PanStep(float speedFactor) { return speedFactor * engine::Time::Delta(); }

}  // namespace

// The pans put back only an offset they recorded: one destroyed before it started leaves the material alone.

void MaterialPan::Started() {
    _initialPan = _currentOffset = TextureOffset(*MaterialToPan, "_MainTex");
    _hasInitialPan = true;
}

void MaterialPan::Tick() {
    _currentOffset += PanSpeed * PanStep(SpeedFactor);
    MaterialToPan->SetTextureOffset("_MainTex", _currentOffset);
}

void MaterialPan::Destroyed() {
    if (_hasInitialPan && MaterialToPan) MaterialToPan->SetTextureOffset("_MainTex", _initialPan);
}

void MaterialPanCustomTexture::Started() {
    _id = engine::MaterialPropertyID(TextureIDToPan);
    _initialPan = _currentOffset = TextureOffset(*MaterialToPan, engine::MaterialPropertyName(_id));
    _hasInitialPan = true;
}

void MaterialPanCustomTexture::Tick() {
    _currentOffset += PanSpeed * PanStep(SpeedFactor);
    MaterialToPan->SetTextureOffset(engine::MaterialPropertyName(_id), _currentOffset);
}

void MaterialPanCustomTexture::Destroyed() {
    if (_hasInitialPan && MaterialToPan)
        MaterialToPan->SetTextureOffset(engine::MaterialPropertyName(_id), _initialPan);
}

void MaterialPanCustomVector::Started() {
    _id = engine::MaterialPropertyID(VectorIDToPan);
    _initialPan = _currentOffset = MaterialToPan->GetVector(engine::MaterialPropertyName(_id));
    _hasInitialPan = true;
}

void MaterialPanCustomVector::Tick() {
    _currentOffset += PanSpeed * PanStep(SpeedFactor);
    MaterialToPan->SetVector(engine::MaterialPropertyName(_id), _currentOffset);
}

void MaterialPanCustomVector::Destroyed() {
    if (_hasInitialPan && MaterialToPan)
        MaterialToPan->SetVector(engine::MaterialPropertyName(_id), _initialPan);
}

void MaterialDiscretePan::Enabled() {
    _initialOffset = TextureOffset(*Material, "_MainTex");
    StartRoutine("CRT", CRT());
}

void MaterialDiscretePan::Disabled() {
    StopRoutine("CRT");
    Material->SetTextureOffset("_MainTex", _initialOffset);
}

engine::Routine MaterialDiscretePan::CRT() {
    const float delay = Delay;
    while (true) {
        co_await engine::Seconds(delay);
        _currentOffset += Offset;
        Material->SetTextureOffset("_MainTex", _currentOffset);
    }
}

void MaterialRandomUVOffset::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _parameterID = engine::MaterialPropertyID(IDOfTextureToOffset);
    _initialOffset = TextureOffset(*Material, engine::MaterialPropertyName(_parameterID));
}

void MaterialRandomUVOffset::Stop() { StopRoutine("CRT"); }

void MaterialRandomUVOffset::ResetOffset() {
    if (_isInitialized && Material)
        Material->SetTextureOffset(engine::MaterialPropertyName(_parameterID), _initialOffset);
}

void MaterialRandomUVOffset::Enabled() {
    Initialize();
    StartRoutine("CRT", CRT());
}

void MaterialRandomUVOffset::Disabled() {
    Stop();
    ResetOffset();
}

void MaterialRandomUVOffset::Destroyed() { ResetOffset(); }

engine::Routine MaterialRandomUVOffset::CRT() {
    engine::Random& random = engine::World::Current().GetRandom();
    while (true) {
        const float x = random.Range(OffsetXRange.x, OffsetXRange.y);
        const float y = random.Range(OffsetYRange.x, OffsetYRange.y);
        Material->SetTextureOffset(engine::MaterialPropertyName(_parameterID), {x, y});
        if (TimeBetweenOffsetsFactor > 0.0f) {
            co_await engine::Seconds(TimeBetweenOffsetsFactor *
                                     random.Range(TimeBetweenOffsetsRange.x, TimeBetweenOffsetsRange.y));
        } else {
            co_await engine::NextFrame();
        }
    }
}
