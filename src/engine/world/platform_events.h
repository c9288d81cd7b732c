// Drains the platform's event queue into the world: pointer, keys, text, resizing, focus and quitting.
#pragma once

namespace engine {

class World;

struct PlatformEvents {
    bool quit = false;         // the window was closed
    bool focusLost = false;    // this frame
    bool focusGained = false;  // this frame
    bool resized = false;
};

// Mouse events count as a finger (touch 0 and mouse button 0) as on a phone; positions become pixels with y
// up, scaled from window units to the drawable's pixels.
PlatformEvents PumpPlatformEvents(World& world);

}  // namespace engine
