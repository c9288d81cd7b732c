/*
 * Moves an anchored position along a sine of the time since the last enable, around a home
 * position read once at creation.
 */
#include "interface/widgets/swaying_finger.h"

#include <cmath>

#include "engine/object/world_time.h"
#include "engine/ui/rect_transform.h"

DESCRIBE(SwayingFinger, engine::Component) { FIELDS(Distance, Speed, RealTime); }

void SwayingFinger::Created() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) _home = rect->AnchoredPosition();
}

void SwayingFinger::Enabled() {
    _time = 0.0f;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(_home);
}

void SwayingFinger::Tick() {
    _time += RealTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    // Computed from _home, so no drift builds up. By default a full swing takes 2π / 2.4, about
    // 2.6 seconds.
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(_home + engine::Vector2(Distance * std::sin(_time * Speed), 0.0f));
}
