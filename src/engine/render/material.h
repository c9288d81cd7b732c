// A shader with named properties, keywords and drawing state; what a draw item is painted with.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/ref/ref.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

// Render queues: the lower draws first.
inline constexpr int kQueueOpaque = 2000;
inline constexpr int kQueueAlphaTest = 2450;
inline constexpr int kQueueTransparent = 3000;
// From here on items draw after the rest of the camera's and over them, whatever stands nearer.
inline constexpr int kQueueOverlay = 4000;

// Blend factors by code.
inline constexpr int kBlendZero = 0;
inline constexpr int kBlendOne = 1;
inline constexpr int kBlendSourceAlpha = 5;
inline constexpr int kBlendOneMinusSourceAlpha = 10;

// A texture shared with the material, or a world asset it only names (and which may go away).
struct TextureSlot {
    std::shared_ptr<Texture> owned;
    Ref<Texture> asset;
    Texture* Get() const { return owned ? owned.get() : asset.Get(); }
    Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};  // (scale x, y, offset x, y), also readable as "<name>_ST"
};

// Unknown or empty property names read as the shader's default (or zero) and set harmlessly.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    explicit Material(std::shared_ptr<Shader> shader = nullptr) { _s.shader = std::move(shader); }
    Material(Material&& other) noexcept : _s(std::move(other._s)) {}
    Material& operator=(Material&& other) noexcept {
        _s = std::move(other._s);
        return *this;
    }

    const std::shared_ptr<Shader>& GetShader() const { return _s.shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _s.shader = std::move(shader); }

    // A new material holding the same values.
    Material Copy() const {
        Material copy;
        copy._s = _s;
        return copy;
    }

    void SetColor(const std::string& name, const Color& value);
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    // Setting "<texture>_ST" sets that texture's scale and offset.
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(const std::string& name) const;
    // Unset matrices read as the identity.
    void SetMatrix(const std::string& name, const Matrix4& value);
    Matrix4 GetMatrix(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, Ref<Texture> asset);
    // Null when unset or when its asset is gone.
    Texture* GetTexture(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale);
    void SetTextureOffset(const std::string& name, Vector2 offset);

    // "_Color" and "_MainTex".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& value) { SetColor("_Color", value); }
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    void SetMainTexture(Ref<Texture> asset) { SetTexture("_MainTex", asset); }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const { return _s.keywords.contains(keyword); }
    const std::set<std::string>& Keywords() const { return _s.keywords; }

    // -1 means the shader's own.
    void SetRenderQueue(int queue) { _s.queue = queue; }
    int RenderQueue() const;
    // Negative codes mean the shader's own.
    void SetBlend(int source, int destination) { _s.blendSource = source, _s.blendDestination = destination; }
    int BlendSource() const;
    int BlendDestination() const;
    void SetCull(CullMode cull) { _s.cull = cull; }
    CullMode Cull() const;
    void SetZWrite(bool on) { _s.zwrite = on; }
    bool ZWrite() const;

    const std::map<std::string, Vector4>& Vectors() const { return _s.vectors; }
    const std::map<std::string, float>& Floats() const { return _s.floats; }
    const std::map<std::string, int>& Ints() const { return _s.ints; }
    const std::map<std::string, Matrix4>& Matrices() const { return _s.matrices; }
    const std::map<std::string, TextureSlot>& Textures() const { return _s.textures; }

private:
    struct State {
        std::shared_ptr<Shader> shader;
        std::map<std::string, Vector4> vectors;  // colours are kept here too, as (r, g, b, a)
        std::map<std::string, float> floats;
        std::map<std::string, int> ints;
        std::map<std::string, Matrix4> matrices;
        std::map<std::string, TextureSlot> textures;
        std::set<std::string> keywords;
        int queue = -1;
        int blendSource = -1;
        int blendDestination = -1;
        std::optional<CullMode> cull;
        std::optional<bool> zwrite;
    };
    State _s;
};

}  // namespace engine
