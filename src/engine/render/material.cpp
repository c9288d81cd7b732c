/*
 * Stores property values by name and answers reads by falling back step by step: the material's
 * own value, then the shader's default where there is one, then a fixed value. Numbers and vectors
 * live in separate maps, while texture scale and offset live in the texture's slot, reached either
 * directly or through a vector name ending in "_ST". Drawing state follows the same pattern, with
 * negative codes or empty optionals marking what the material leaves to its shader.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

// Gives the texture name behind a scale-offset name: "_MainTex_ST" yields "_MainTex". A bare "_ST"
// names no texture and yields nothing.
std::optional<std::string> TextureOfScaleOffset(const std::string& name) {
    if (name.size() > 3 && name.ends_with("_ST")) return name.substr(0, name.size() - 3);
    return std::nullopt;
}

}  // namespace

DESCRIBE(Material, Asset) {}

void Material::SetColor(const std::string& name, const Color& value) {
    SetVector(name, Vector4(value.r, value.g, value.b, value.a));
}

Color Material::GetColor(const std::string& name) const {
    const Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetFloat(const std::string& name, float value) {
    if (!name.empty()) _s.floats[name] = value;
}

float Material::GetFloat(const std::string& name) const {
    if (const auto it = _s.floats.find(name); it != _s.floats.end()) return it->second;
    // A value set as an integer also reads as a float. If both were set under one name, each
    // getter prefers its own kind.
    if (const auto it = _s.ints.find(name); it != _s.ints.end()) return float(it->second);
    if (_s.shader) {
        if (const auto it = _s.shader->Defaults().find(name); it != _s.shader->Defaults().end())
            return it->second[0];
    }
    return 0.0f;
}

void Material::SetInt(const std::string& name, int value) {
    if (!name.empty()) _s.ints[name] = value;
}

int Material::GetInt(const std::string& name) const {
    if (const auto it = _s.ints.find(name); it != _s.ints.end()) return it->second;
    // Falls back through floats and shader defaults, cutting off the fraction: 2.7 reads as 2.
    return static_cast<int>(GetFloat(name));
}

void Material::SetMatrix(const std::string& name, const Matrix4& value) {
    if (!name.empty()) _s.matrices[name] = value;
}

Matrix4 Material::GetMatrix(const std::string& name) const {
    if (const auto it = _s.matrices.find(name); it != _s.matrices.end()) return it->second;
    return Matrix4(1.0f);
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    if (name.empty()) return;
    if (const auto texture = TextureOfScaleOffset(name)) {
        // Creates the slot if needed, so scale and offset can be set before any texture is;
        // GetTexture still gives null then.
        _s.textures[*texture].scaleOffset = value;
        return;
    }
    _s.vectors[name] = value;
}

Vector4 Material::GetVector(const std::string& name) const {
    if (const auto it = _s.vectors.find(name); it != _s.vectors.end()) return it->second;
    if (const auto texture = TextureOfScaleOffset(name)) {
        if (const auto it = _s.textures.find(*texture); it != _s.textures.end())
            return it->second.scaleOffset;
        // A texture without a slot reads as scale 1 and offset 0; all zeros would collapse its
        // coordinates to one point.
        return {1.0f, 1.0f, 0.0f, 0.0f};
    }
    if (_s.shader) {
        if (const auto it = _s.shader->Defaults().find(name); it != _s.shader->Defaults().end()) {
            Vector4 v(0.0f);
            // Defaults shorter than four numbers leave the remaining components at 0, and numbers
            // past the fourth are ignored.
            for (size_t i = 0; i < it->second.size() && i < 4; ++i) v[int(i)] = it->second[i];
            return v;
        }
    }
    return Vector4(0.0f);
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (name.empty()) return;
    // Reusing the slot keeps the scale and offset when the texture is swapped.
    TextureSlot& slot = _s.textures[name];
    slot.owned = std::move(texture);
    slot.asset.Reset();
}

void Material::SetTexture(const std::string& name, Ref<Texture> asset) {
    if (name.empty()) return;
    TextureSlot& slot = _s.textures[name];
    // TextureSlot::Get prefers the owned texture, so leaving it here would hide the new asset.
    slot.owned.reset();
    slot.asset = asset;
}

Texture* Material::GetTexture(const std::string& name) const {
    if (const auto it = _s.textures.find(name); it != _s.textures.end()) return it->second.Get();
    return nullptr;
}

void Material::SetTextureScale(const std::string& name, Vector2 scale) {
    if (name.empty()) return;
    auto& st = _s.textures[name].scaleOffset;
    st.x = scale.x, st.y = scale.y;
}

void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
    if (name.empty()) return;
    auto& st = _s.textures[name].scaleOffset;
    st.z = offset.x, st.w = offset.y;
}

void Material::EnableKeyword(const std::string& keyword) {
    if (!keyword.empty()) _s.keywords.insert(keyword);
}

void Material::DisableKeyword(const std::string& keyword) { _s.keywords.erase(keyword); }

int Material::RenderQueue() const {
    if (_s.queue >= 0) return _s.queue;
    return _s.shader ? _s.shader->Queue() : kQueueOpaque;
}

int Material::BlendSource() const {
    // Source and destination fall back separately: SetBlend(5, -1) overrides the source and keeps
    // the shader's destination.
    if (_s.blendSource >= 0) return _s.blendSource;
    return _s.shader ? _s.shader->BlendSource() : kBlendOne;
}

int Material::BlendDestination() const {
    if (_s.blendDestination >= 0) return _s.blendDestination;
    return _s.shader ? _s.shader->BlendDestination() : kBlendZero;
}

CullMode Material::Cull() const {
    // An optional rather than a negative code, so that every cull mode, Back included, can be set
    // explicitly over the shader's.
    if (_s.cull) return *_s.cull;
    return _s.shader ? _s.shader->Cull() : CullMode::Back;
}

bool Material::ZWrite() const {
    if (_s.zwrite) return *_s.zwrite;
    return _s.shader ? _s.shader->ZWrite() : true;
}

}  // namespace engine
