// Draws frame descriptions; the null form does all the CPU work and draws nothing.
#pragma once

#include <memory>

#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace engine {

class Window;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Cameras by depth, then the overlay. Reports visibility and counts whether or not anything is drawn.
    virtual FrameStats Render(const Frame& frame) = 0;
    // A full-screen pass: the material's shader reads `source` as "_MainTex" and writes `target`
    // (null: the window).
    virtual void Blit(const Texture* source, RenderTexture* target, const Material& material) = 0;
    // The window's back buffer, or a render texture; empty when nothing is drawn.
    virtual PixelImage ReadPixels(const RenderTexture* target = nullptr) = 0;
    virtual bool DrawsPixels() const = 0;

    static std::unique_ptr<Renderer> CreateNull(Vector2Int windowSize = {540, 960});
    // Needs the window's context current on this thread.
    static std::unique_ptr<Renderer> CreateGl(Window& window);
};

}  // namespace engine
