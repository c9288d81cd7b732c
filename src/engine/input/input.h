// Touches, mouse, keys, axes and text for the current frame. Touch 0 and mouse button 0 are one pointer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};       // pixels, y up
    Vector2 deltaPosition{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Keys by name, as stored values and in input files: "Space", "LeftShift", "A".."Z", "F1".."F12", arrows.
enum class Key {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    LeftAlt,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};
Key KeyFromName(std::string_view name);

class Input {
public:
    // ---- what the platform feeds in, between frames
    // A finger: touch 0 and mouse button 0 together.
    void FingerDown(Vector2 position);
    void FingerMove(Vector2 position);
    void FingerUp(Vector2 position);
    void FingerCancel();
    // A mouse alone; with mouse-as-touch on (the desktop's default), it is a finger too.
    void MouseDown(int button, Vector2 position);
    void MouseMove(Vector2 position);
    void MouseUp(int button, Vector2 position);
    void SetMouseAsTouch(bool on) { _mouseAsTouch = on; }
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TextEntered(std::string_view text);
    void SetScreenSize(int width, int height);
    // Settles this frame's presses and releases; the world calls it at the frame's start.
    void BeginFrame(float unscaledDelta);

    // ---- what game code reads
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    Touch GetTouch(int index) const;
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;  // pressed this frame
    bool MouseButtonUp(int button) const;    // released this frame
    // In the frame a press lands, where it landed, though the pointer moved on before the frame began; from
    // the next frame, where it went.
    Vector2 MousePosition() const { return _mousePosition; }
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;  // this frame
    // "Horizontal" and "Vertical" from the arrows and A/D, W/S; raw is -1, 0 or 1.
    float AxisRaw(std::string_view axis) const;
    float Axis(std::string_view axis) const;
    const std::string& Text() const { return _text; }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    Vector2 ScreenSize() const { return {float(_screenWidth), float(_screenHeight)}; }

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        bool pendingDown = false;
        bool pendingUp = false;
    };
    struct Finger {
        bool present = false;
        bool began = false;
        bool ended = false;
        bool canceled = false;
        Vector2 position{0.0f};
        Vector2 lastPosition{0.0f};
        bool moved = false;
    };
    void Press(ButtonState& state);
    void Release(ButtonState& state);
    static void Settle(ButtonState& state);
    void PointAt(Vector2 position);
    void Land(Vector2 position);

    Finger _finger;               // what has been fed in since the last frame
    std::vector<Touch> _touches;  // this frame
    ButtonState _mouse[3];
    Vector2 _mousePosition{0.0f};
    Vector2 _fedMousePosition{0.0f};  // the last position fed in
    bool _pressLanded = false;        // a press has landed since the last frame, at _landing
    Vector2 _landing{0.0f};
    ButtonState _keys[static_cast<int>(Key::Count)];
    std::string _pendingText;
    std::string _text;
    float _axisSmoothed[2] = {0.0f, 0.0f};
    bool _mouseAsTouch = false;
    int _screenWidth = 540;
    int _screenHeight = 960;
};

}  // namespace engine
