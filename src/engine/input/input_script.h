// A recorded or written stream of input: lines "FRAME down X Y", "FRAME move X Y", "FRAME up X Y"
// (fractions of the screen from the bottom left) and "FRAME key NAME".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

struct InputEvent {
    enum class Kind { Down, Move, Up, Key };
    uint64_t frame = 0;
    Kind kind = Kind::Down;
    Vector2 position{0.0f};  // fractions of the screen
    Key key = Key::None;
};

class InputScript {
public:
    // Throws std::invalid_argument naming the line for anything malformed.
    static InputScript Parse(std::string_view text, std::string_view file);
    // Throws UnreadableFile for what is no regular file or too large to be one.
    static InputScript Load(const std::string& path);
    // Feeds the events of `frame` into `input` as a finger's and keys' events.
    void Feed(uint64_t frame, Input& input) const;
    const std::vector<InputEvent>& Events() const { return _events; }

private:
    std::vector<InputEvent> _events;  // by frame
};

}  // namespace engine
