// Draws into render textures from game code between frames: clears, full-texture passes through a material,
// an active target that callers remember and restore, and a pool of temporary render textures.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/world_service.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer;

class TexturePasses : public WorldService {
public:
    explicit TexturePasses(WorldBase&) {}

    // The renderer that carries out passes at once; without one (tests, before the window) they are counted
    // and otherwise do nothing. The caller keeps it alive while it is set.
    void SetRenderer(Renderer* renderer) { _renderer = renderer; }

    // Null means the window.
    const std::shared_ptr<RenderTexture>& ActiveTarget() const { return _active; }
    void SetActiveTarget(std::shared_ptr<RenderTexture> target) { _active = std::move(target); }

    // Sets every texel of the active target's colour to `color`, alpha included; depth is left alone.
    void ClearActive(const Color& color);
    // One quad over the whole active target, drawn with `material`'s own textures.
    void DrawQuadOnActive(const Material& material);
    // `source` read as "_MainTex" through `material`, written over the whole of `target`.
    void Blit(const Texture& source, RenderTexture& target, const Material& material);
    // `source` into `target` unchanged.
    void Copy(const Texture& source, RenderTexture& target);
    // The same two with a null target meaning the window (an image effect's last destination).
    void Blit(const Texture& source, RenderTexture* target, const Material& material);
    void Copy(const Texture& source, RenderTexture* target);

    // A colour-only render texture of that size from the pool; give it back with ReleaseTemporary.
    std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    int PooledCount() const { return int(_pool.size()); }

    // Passes asked for since the world began, carried out or not.
    int PassCount() const { return _passes; }

private:
    void Pass(const Texture* source, RenderTexture* target, const Material& material);

    Renderer* _renderer = nullptr;
    std::shared_ptr<RenderTexture> _active;
    std::vector<std::shared_ptr<RenderTexture>> _pool;
    std::unique_ptr<Material> _solid;
    std::unique_ptr<Material> _copy;
    int _passes = 0;
};

}  // namespace engine
