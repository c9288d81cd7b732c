#include "engine/input/input.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None",        "Space",   "Return",    "Escape",     "Backspace", "Tab",       "LeftShift", "RightShift",
    "LeftControl", "LeftAlt", "LeftArrow", "RightArrow", "UpArrow",   "DownArrow", "A",         "B",
    "C",           "D",       "E",         "F",          "G",         "H",         "I",         "J",
    "K",           "L",       "M",         "N",          "O",         "P",         "Q",         "R",
    "S",           "T",       "U",         "V",          "W",         "X",         "Y",         "Z",
    "Alpha0",      "Alpha1",  "Alpha2",    "Alpha3",     "Alpha4",    "Alpha5",    "Alpha6",    "Alpha7",
    "Alpha8",      "Alpha9",  "F1",        "F2",         "F3",        "F4",        "F5",        "F6",
    "F7",          "F8",      "F9",        "F10",        "F11",       "F12"};

}  // namespace

Key KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    }
    return Key::None;
}

void Input::Press(ButtonState& state) { state.pendingDown = true; }
void Input::Release(ButtonState& state) { state.pendingUp = true; }

void Input::PointAt(Vector2 position) { _mousePosition = _fedMousePosition = position; }

void Input::Land(Vector2 position) {
    PointAt(position);
    if (!std::exchange(_pressLanded, true)) _landing = position;
}

void Input::Settle(ButtonState& state) {
    state.down = state.pendingDown && !state.held;
    state.up = state.pendingUp && (state.held || state.pendingDown);
    if (state.pendingDown) state.held = true;
    if (state.pendingUp) state.held = false;
    state.pendingDown = state.pendingUp = false;
}

void Input::FingerDown(Vector2 position) {
    _finger = Finger{};
    _finger.present = true;
    _finger.began = true;
    _finger.position = _finger.lastPosition = position;
    Land(position);
    Press(_mouse[0]);
}

void Input::FingerMove(Vector2 position) {
    // A lift ends the touch where it happened; a mouse that moves on in the same frame does not drag the lift
    // off the button it was released on.
    if (!_finger.present || _finger.ended || _finger.canceled) return;
    _finger.position = position;
    _finger.moved = true;
    PointAt(position);
}

void Input::FingerUp(Vector2 position) {
    if (!_finger.present) return;
    _finger.position = position;
    _finger.ended = true;
    PointAt(position);
    Release(_mouse[0]);
}

void Input::FingerCancel() {
    if (!_finger.present) return;
    _finger.canceled = true;
    Release(_mouse[0]);
}

void Input::MouseDown(int button, Vector2 position) {
    if (button == 0 && _mouseAsTouch) return FingerDown(position);
    Land(position);
    if (button >= 0 && button < 3) Press(_mouse[button]);
}

void Input::MouseMove(Vector2 position) {
    if (_mouseAsTouch && _finger.present) return FingerMove(position);
    PointAt(position);
}

void Input::MouseUp(int button, Vector2 position) {
    if (button == 0 && _mouseAsTouch) return FingerUp(position);
    PointAt(position);
    if (button >= 0 && button < 3) Release(_mouse[button]);
}

void Input::KeyDown(Key key) { Press(_keys[static_cast<int>(key)]); }
void Input::KeyUp(Key key) { Release(_keys[static_cast<int>(key)]); }
void Input::TextEntered(std::string_view text) { _pendingText += text; }

void Input::SetScreenSize(int width, int height) {
    _screenWidth = width;
    _screenHeight = height;
}

void Input::BeginFrame(float unscaledDelta) {
    for (ButtonState& state : _mouse) Settle(state);
    for (ButtonState& state : _keys) Settle(state);
    _text = std::move(_pendingText);
    _pendingText.clear();
    // A press that landed and slid on within one slow frame is read where it landed, as the touch is, so a
    // drag keeps its first stretch and a button is pressed where the finger came down.
    _mousePosition = _pressLanded ? _landing : _fedMousePosition;
    _pressLanded = false;

    _touches.clear();
    if (_finger.present) {
        Touch touch;
        touch.position = _finger.position;
        touch.deltaPosition = _finger.position - _finger.lastPosition;
        if (_finger.began) {
            // A finger that landed and moved on within one frame (a quick flick on a slow frame) begins where
            // it landed and reports the move in the next frame, so no drag loses its first stretch.
            touch.phase = TouchPhase::Began;
            touch.position = _finger.lastPosition;  // where it landed: no frame has begun since
            touch.deltaPosition = Vector2(0.0f);
        } else if (_finger.canceled) {
            touch.phase = TouchPhase::Canceled;
        } else if (_finger.ended) {
            touch.phase = TouchPhase::Ended;
        } else if (touch.deltaPosition != Vector2(0.0f)) {
            touch.phase = TouchPhase::Moved;
        } else {
            touch.phase = TouchPhase::Stationary;
        }
        _touches.push_back(touch);
        _finger.lastPosition = touch.position;
        _finger.moved = false;
        // A finger lifted in the frame it landed ends in the next frame.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            _finger = Finger{};
        } else {
            _finger.began = false;
        }
    }

    const float target[2] = {AxisRaw("Horizontal"), AxisRaw("Vertical")};
    const float step = unscaledDelta * 3.0f;  // full swing in a third of a second
    for (int i = 0; i < 2; ++i) {
        float& value = _axisSmoothed[i];
        if (std::abs(target[i] - value) <= step) {
            value = target[i];
        } else {
            value += target[i] > value ? step : -step;
        }
    }
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("no touch with that index");
    return _touches[static_cast<size_t>(index)];
}

bool Input::MouseButton(int button) const { return button >= 0 && button < 3 && _mouse[button].held; }
bool Input::MouseButtonDown(int button) const { return button >= 0 && button < 3 && _mouse[button].down; }
bool Input::MouseButtonUp(int button) const { return button >= 0 && button < 3 && _mouse[button].up; }
bool Input::KeyHeld(Key key) const { return _keys[static_cast<int>(key)].held; }
bool Input::KeyPressed(Key key) const { return _keys[static_cast<int>(key)].down; }

float Input::AxisRaw(std::string_view axis) const {
    auto held = [&](Key a, Key b) { return KeyHeld(a) || KeyHeld(b); };
    if (axis == "Horizontal") {
        return (held(Key::Right, Key::D) ? 1.0f : 0.0f) - (held(Key::Left, Key::A) ? 1.0f : 0.0f);
    }
    if (axis == "Vertical")
        return (held(Key::Up, Key::W) ? 1.0f : 0.0f) - (held(Key::Down, Key::S) ? 1.0f : 0.0f);
    return 0.0f;
}

float Input::Axis(std::string_view axis) const {
    if (axis == "Horizontal") return _axisSmoothed[0];
    if (axis == "Vertical") return _axisSmoothed[1];
    return 0.0f;
}

}  // namespace engine
