// The game's window and its OpenGL ES 3.0 context; events stay with the app.
#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "qel";
    Vector2Int size{540, 960};  // window units; portrait by default
    bool resizable = true;
    bool vsync = true;
    int multisample = 4;  // falls back to none where the samples are not offered
    // A hidden window: for tests and screenshots (SDL_VIDEODRIVER=offscreen works without a display).
    bool offscreen = false;
};

class Window {
public:
    // Throws std::runtime_error with a message for the player when no window or context can be made;
    // with no display at all it says so, and for a visible window points at --headless.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vector2Int Size() const;
    // Differs from Size() on high-density screens.
    Vector2Int PixelSize() const;
    void Present();
    // Counts contexts made in this process, so freed resources know whether theirs is still alive.
    static uint64_t ContextGeneration();

    SDL_Window* Handle() const { return _window; }

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
