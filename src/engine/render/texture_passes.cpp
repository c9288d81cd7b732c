/*
 * Turns clears, quads, blits and copies into calls to Pass, which counts each one and hands it to
 * the renderer if there is one. The two built-in materials are made on first use and kept, and
 * released temporary textures wait in a pool until a request of the same size takes them.
 */
#include "engine/render/texture_passes.h"

#include "engine/object/world_base.h"
#include "engine/render/renderer.h"

namespace engine {

REGISTER_WORLD_SERVICE(TexturePasses);

void TexturePasses::Pass(const Texture* source, RenderTexture* target, const Material& material) {
    ++_passes;
    if (_renderer) _renderer->Blit(source, target, material);
}

void TexturePasses::ClearActive(const Color& color) {
    if (!_solid) {
        // One and zero blending replaces what the target held, so a translucent colour is stored
        // as it is and not mixed in.
        _solid = std::make_unique<Material>(FindShader("unlit"));
        _solid->SetBlend(kBlendOne, kBlendZero);
    }
    _solid->SetMainColor(color);
    Pass(nullptr, _active.get(), *_solid);
}

void TexturePasses::DrawQuadOnActive(const Material& material) { Pass(nullptr, _active.get(), material); }

void TexturePasses::Blit(const Texture& source, RenderTexture& target, const Material& material) {
    Pass(&source, &target, material);
}

void TexturePasses::Blit(const Texture& source, RenderTexture* target, const Material& material) {
    Pass(&source, target, material);
}

void TexturePasses::Copy(const Texture& source, RenderTexture& target) { Copy(source, &target); }

void TexturePasses::Copy(const Texture& source, RenderTexture* target) {
    if (!_copy) {
        _copy = std::make_unique<Material>(FindShader("unlit"));
        _copy->SetBlend(kBlendOne, kBlendZero);
    }
    Pass(&source, target, *_copy);
}

std::shared_ptr<RenderTexture> TexturePasses::GetTemporary(int width, int height) {
    for (auto it = _pool.begin(); it != _pool.end(); ++it) {
        if ((*it)->Width() == width && (*it)->Height() == height) {
            // Moved out before the erase, so a texture in use is not in the pool. It is not
            // cleared here and may still show earlier drawing.
            auto texture = std::move(*it);
            _pool.erase(it);
            return texture;
        }
    }
    return std::make_shared<RenderTexture>(width, height, false);
}

void TexturePasses::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (texture) _pool.push_back(std::move(texture));
}

}  // namespace engine
