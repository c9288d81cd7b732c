/*
 * Measures the frame rate and shows it in two independent ways. FPSCounter averages over an
 * interval, and FPSDisplayUI, on the same game object, copies a changed mean into its text at the
 * end of the frame and lets a key toggle both. FPSDisplayGUI does not use the counter: it smooths
 * the frame time itself and draws its own label.
 */
#include "interface/tools/fps_counter.h"

#include <cmath>

#include "engine/gui/gui.h"
#include "engine/input/key_serializer.h"
#include "engine/math/numbers.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

DESCRIBE(Quorvane::FPSCounter, engine::Component) { FIELDS(FPS, UpdateInterval, accum, frames, timeleft); }

namespace Quorvane {

void FPSCounter::Started() { timeleft = UpdateInterval; }

void FPSCounter::Tick() {
    const float delta = engine::Time::Delta();
    // A paused frame has no rate: counting it would put 0/0 or 1/0 into the mean.
    if (delta <= 0.0f) return;
    timeleft -= delta;
    // A scale of 0.5 and a delta of 1/120 second give 0.5 * 120 = 60.
    accum += engine::Time::Scale() / delta;
    ++frames;
    if (timeleft > 0.0f) return;
    const float rate = accum / static_cast<float>(frames);
    // A sum that overflowed leaves the previous FPS standing; the reset below still runs, so it
    // cannot spoil the next interval.
    if (std::isfinite(rate)) FPS = rate;
    timeleft = UpdateInterval;
    accum = 0.0f;
    frames = 0;
}

}  // namespace Quorvane

DESCRIBE(FPSDisplayUI, engine::Component) {
    FIELDS(Canvas, Text, ToggleKey, FPSFormat, GreenThreshold, YellowThreshold, GreenColor, YellowColor,
           RedColor, _counter, _oldFPS);
}

Quorvane::FPSCounter* FPSDisplayUI::Counter() {
    // Cached after the first success; until then each call searches again.
    if (!_counter) _counter = GetGameObject().GetComponent<Quorvane::FPSCounter>();
    return _counter.Get();
}

void FPSDisplayUI::EndOfFrame() {
    auto* counter = Counter();
    if (!counter) return;
    if (Canvas && Canvas->IsEnabled() && counter->FPS != _oldFPS) {
        _oldFPS = counter->FPS;
        if (Text) {
            Text->SetText(engine::FormatPattern(_oldFPS, FPSFormat));
            // Both comparisons are strict, so with the default thresholds exactly 59 is yellow and
            // exactly 30 is red.
            Text->SetColor(_oldFPS > GreenThreshold    ? GreenColor
                           : _oldFPS > YellowThreshold ? YellowColor
                                                       : RedColor);
        }
    }
    // Outside the canvas test, because the key must also work while the display is hidden. The
    // canvas copies the counter's new state, which keeps the two in step.
    if (engine::World::Current().GetInput().KeyPressed(ToggleKey)) {
        counter->SetIsEnabled(!counter->IsEnabled());
        if (Canvas) Canvas->SetIsEnabled(counter->IsEnabled());
    }
}

DESCRIBE(FPSDisplayGUI, engine::Component) { FIELDS(deltaTime); }

void FPSDisplayGUI::Started() { engine::World::Current().KeepAcrossLoads(GetGameObject()); }

void FPSDisplayGUI::Tick() {
    const float delta = engine::Time::Delta();
    // Paused frames would pull the mean towards 0 and the rate towards infinity.
    if (delta <= 0.0f) return;
    // Moves a tenth of the way to the new frame: from 0.020, a frame of 0.010 gives 0.019.
    deltaTime += (delta - deltaTime) * 0.1f;
}

std::string FPSDisplayGUI::Label() const {
    if (deltaTime <= 0.0f) return {};
    return engine::FormatPattern(deltaTime * 1000.0f, "0.0") + "ms " +
           engine::FormatPattern(1.0f / deltaTime, "0.") + "fps";
}

void FPSDisplayGUI::DrawGui(engine::Gui& gui) {
    // Multiplied before the integer division: a height of 1080 gives 2160 / 100 = 21.
    const int height = gui.ScreenHeight() * 2 / 100;
    gui.Label({0.0f, 0.0f, static_cast<float>(gui.ScreenWidth()), static_cast<float>(height)},
              static_cast<float>(height), engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, Label());
}
