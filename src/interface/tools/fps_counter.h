// Frame-rate tools for play-testing: a counter and a label that shows it in traffic-light colours.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/object/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Quorvane {

// The mean of the per-frame rates over about UpdateInterval seconds, scaled by the time scale.
class FPSCounter : public engine::Component {
public:
    static void Describe(engine::Type<FPSCounter>& type);

    float FPS = 0.0f;
    float UpdateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;

private:
    void Started() override;
    void Tick() override;
};

}  // namespace Quorvane

class FPSDisplayUI : public engine::Component {
public:
    static void Describe(engine::Type<FPSDisplayUI>& type);

    Quorvane::FPSCounter* Counter();

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Text> Text;
    engine::Key ToggleKey = engine::Key::F12;
    std::string FPSFormat = "0.00";
    float GreenThreshold = 59.0f;
    float YellowThreshold = 30.0f;
    engine::Color GreenColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color YellowColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color RedColor{1.0f, 0.0f, 0.0f, 1.0f};

private:
    void EndOfFrame() override;

    engine::Ref<Quorvane::FPSCounter> _counter;
    float _oldFPS = 0.0f;
};

// The smoothed frame time as "16.7ms 60fps", for a top-left label a fiftieth of the screen high.
class FPSDisplayGUI : public engine::Component {
public:
    static void Describe(engine::Type<FPSDisplayGUI>& type);

    // Empty until a frame with time has passed: a paused frame has no rate.
    std::string Label() const;

    float deltaTime = 0.0f;  // seconds, smoothed

private:
    void Started() override;
    void Tick() override;
    void DrawGui(engine::Gui& gui) override;
};
