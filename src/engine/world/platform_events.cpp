/*
 * Empties SDL's event queue once per call and passes each event on in the terms of the world's
 * Input. Pointer positions are converted from window units, or from SDL's 0 to 1 touch range, to
 * screen pixels with y up. Quit, focus and resize are only noted in the returned flags for the
 * caller to act on, except that a resize also updates the screen size once the queue is empty.
 */
#include "engine/world/platform_events.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/world/world.h"

namespace engine {
namespace {

Key KeyOf(SDL_Keycode code) {
    // SDL's letter codes run without gaps, so the distance from 'a' is the distance from Key::A:
    // 'c' gives Key::A + 2. This needs the letters of Key to stand in the same order, and so for
    // the digits and function keys below.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

}  // namespace

PlatformEvents PumpPlatformEvents(World& world) {
    PlatformEvents events;
    Input& input = world.GetInput();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int windowWidth = input.ScreenWidth();
    int windowHeight = input.ScreenHeight();
    if (window) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // The window and its drawable differ in size on high-density displays. Without a window, or
    // with a zero size, the scale is 1.
    const float scaleX = windowWidth > 0 ? float(input.ScreenWidth()) / float(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? float(input.ScreenHeight()) / float(windowHeight) : 1.0f;
    // With a window of 800 by 600 and a screen of 1600 by 1200, the point (100, 150) becomes (200,
    // 900): both values double, then y is taken from the height.
    auto pixels = [&](int x, int y) {
        return Vector2(float(x) * scaleX, float(input.ScreenHeight()) - float(y) * scaleY);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id. They are skipped, as the
                // finger events below already carry them.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                // Left is 0, right is 1, and every other button counts as 2.
                input.MouseDown(event.button.button == SDL_BUTTON_LEFT    ? 0
                                : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                          : 2,
                                pixels(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                input.MouseUp(event.button.button == SDL_BUTTON_LEFT    ? 0
                              : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                        : 2,
                              pixels(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.MouseMove(pixels(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch positions are fractions of the window with y down: y = 0.25 lands at three
                // quarters of the screen height.
                const Vector2 at(event.tfinger.x * float(input.ScreenWidth()),
                                 (1.0f - event.tfinger.y) * float(input.ScreenHeight()));
                if (event.type == SDL_FINGERDOWN) input.FingerDown(at);
                if (event.type == SDL_FINGERMOTION) input.FingerMove(at);
                if (event.type == SDL_FINGERUP) input.FingerUp(at);
                break;
            }
            case SDL_KEYDOWN:
                // Repeats sent while a key is held are dropped, so one press gives one KeyDown.
                if (!event.key.repeat) input.KeyDown(KeyOf(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.KeyUp(KeyOf(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input.TextEntered(event.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusLost = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focusGained = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.resized = true;
                break;
            default:
                break;
        }
    }
    // Done after the loop, so several size events cost one update and all positions of this call
    // use one scale. A drawable with no area leaves the old size in place.
    if (events.resized && window) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (width > 0 && height > 0) input.SetScreenSize(width, height);
    }
    return events;
}

}  // namespace engine
