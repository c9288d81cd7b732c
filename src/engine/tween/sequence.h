// Sequence: tweens and calls placed on one timeline, played as one tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Tweens and calls on a timeline, controlled together. Build it before it first moves: a tween placed in a
/// sequence leaves the runner and obeys only the sequence (its delay shifts it on the timeline, its ease and
/// loops shape it there). The sequence's own ease is Linear unless set.
class Sequence final : public Tween {
public:
    // Use NewSequence, which also hands it to the runner.
    Sequence();

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start of the last tween appended or joined, beside it.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float at, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    // Calls run when the timeline passes their time playing forward, once per pass.
    Sequence& AppendCallback(Callback call);
    Sequence& InsertCallback(float at, Callback call);

private:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback call;
        bool called = false;
    };

    bool Accepts(const std::shared_ptr<Tween>& tween) const;
    void Place(float at, std::shared_ptr<Tween> tween);
    void Apply(const Pose& pose) override;
    void KilledInside() override;

    std::vector<Item> _items;
    float _end = 0.0f;        // where Append places
    float _lastStart = 0.0f;  // where Join places
    double _time = 0.0;       // the timeline's last shown time
    int _pass = -1;
};

// An empty, playing sequence.
std::shared_ptr<Sequence> NewSequence();

}  // namespace engine
