// The face of a person in the shark's path: a randomly chosen face that blinks, and a fright face once
// eaten.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class SpriteRenderer;
class Texture2D;
}  // namespace engine

class FennowHumanoidFaceController : public engine::Component {
public:
    // One face: open eyes and closed eyes.
    struct SpriteData {
        static void Describe(engine::Type<SpriteData>& type);
        engine::Ref<engine::Texture2D> Normal;
        engine::Ref<engine::Texture2D> Blink;
    };

    static void Describe(engine::Type<FennowHumanoidFaceController>& type);

    // Shows the chosen face and starts its blinking.
    void SetNormalFace();
    // Stops the blinking and shows the eaten face.
    void SetEatenFace();

private:
    void Started() override;
    engine::Routine CRT();

    engine::Ref<engine::Texture2D> _eatenSprite;
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<SpriteData> _spriteDataList;
    float _faceTime = 1.0f;    // seconds
    float _blinkTime = 0.25f;  // seconds
    int _index = 0;
    SpriteData _data;
};
