// The immediate-mode debug interface that components draw into each frame: labels and buttons placed in
// window pixels from the top left.
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

// Handed to DrawGui. Rectangles are in window pixels with (x, y) the top-left corner and y growing down.
class Gui {
public:
    // Text from the rectangle's top-left corner at `fontSize` pixels, cut at the rectangle's edges.
    void Label(const Rect& rect, float fontSize, const Color& color, std::string_view text);
    // True in the frame the pointer is released over the button it went down on.
    bool Button(const Rect& rect, std::string_view text);

    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }

private:
    friend class GuiService;
    // A gui that is not live draws nothing and only notes that it was asked to.
    Gui(int width, int height, bool live) : _width(width), _height(height), _live(live) {}

    int _width;
    int _height;
    bool _live;
    bool _asked = false;
};

}  // namespace engine
