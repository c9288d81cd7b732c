// Sways a hint's finger from side to side about where it was placed, from the middle each time it shows, to
// show a player the drag that the hint asks for.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

class SwayingFinger : public engine::Component {
public:
    static void Describe(engine::Type<SwayingFinger>& type);

    float Distance = 160.0f;  // canvas units either side
    float Speed = 2.4f;       // radians per second
    bool RealTime = false;    // sways on while the game's clock stands, as under a pause

private:
    void Created() override;
    void Enabled() override;
    void Tick() override;

    engine::Vector2 _home{0.0f};
    float _time = 0.0f;
};
