/*
 * Opens an SDL window with an OpenGL ES 3.0 context and ties the lifetime of both to a Window
 * object. Open starts the video subsystem, tries the wanted multisampling and then none, makes the
 * context current and only then marks a new context generation. The destructor undoes this in
 * reverse, and ContextGeneration lets other code compare the context it used with the one alive
 * now.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/log/log.h"

namespace engine {
namespace {

// Only ever rises, so a later context does not get the number of an earlier one.
uint64_t gGeneration = 0;
bool gContextAlive = false;

}  // namespace

// The first context is generation 1, which leaves 0 to mean that none is alive.
uint64_t Window::ContextGeneration() { return gContextAlive ? gGeneration : 0; }

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // A hidden window needs no display: the offscreen driver gives a context on its own, where it exists.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // A hidden window is already what a headless run opens, so only a visible one can do without.
    const char* const hint = options.offscreen ? "" : "; run with --headless to play without a picture";
    bool started = false;
    // A driver chosen through the environment wins over the offscreen one.
    if (options.offscreen && !driverChosen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    }
    if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("no display to open a window on ({}){}", SDL_GetError(), hint));
    }
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;

    // With multisample 4 this tries 4 samples, then 0; a negative count goes straight to 0.
    for (const int samples : {options.multisample, 0}) {
        if (samples < 0 || (samples == 0 && window->_context)) continue;
        // SDL reads these attributes when it creates the window, so they are set again before each
        // attempt.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
        if (!window->_window) continue;
        window->_context = SDL_GL_CreateContext(window->_window);
        if (window->_context) break;
        // The window was made for this sample count, so the next attempt needs a new one.
        SDL_DestroyWindow(window->_window);
        window->_window = nullptr;
    }
    if (!window->_window || !window->_context) {
        // Copied first, because later SDL calls can change the message.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("cannot open {} OpenGL ES 3.0 window ({}){}",
                                             options.offscreen ? "a hidden" : "an", error, hint));
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    // A refusal is only logged, and only if vsync was asked for.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        Log::Info("vsync is not available; frames are not paced by the display");
    }
    ++gGeneration;
    gContextAlive = true;
    return window;
}

Window::~Window() {
    if (_context) {
        // Cleared before the context goes, so that whatever is freed afterwards sees generation 0.
        // The context is deleted before the window it was made for.
        gContextAlive = false;
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

Vector2Int Window::PixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace engine
