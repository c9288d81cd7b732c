/*
 * Places tweens and calls on one timeline and plays them as a single tween. The building methods
 * keep two marks, _end and _lastStart, and stretch the duration as tweens arrive. The base class
 * turns played time into a pose; Apply turns that pose into a timeline time and seeks the children
 * whose spans it touches. A child must pass Accepts before Place hands it over to this sequence.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/tween/value_tween.h"

namespace engine {

Sequence::Sequence() { SetEase(Ease::Linear); }

std::shared_ptr<Sequence> NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    detail::StartTween(sequence);
    return sequence;
}

bool Sequence::Accepts(const std::shared_ptr<Tween>& tween) const {
    if (!tween || !tween->IsActive()) {
        Log::Error("a sequence cannot take a missing or killed tween");
        return false;
    }
    // The climb starts at this sequence and goes up through its holders, so it catches a ring as
    // well as self-insertion: if A holds B, B refuses A.
    bool holdsThis = false;
    for (auto holder = weak_from_this().lock(); holder && !holdsThis; holder = holder->Holder()) {
        holdsThis = holder == tween;
    }
    if (holdsThis || tween->InSequence()) {
        Log::Error("a tween can be in one sequence only, and a sequence not inside itself");
        return false;
    }
    return true;
}

// The item goes last in _items whatever its time, and Apply visits items in that order when moving
// forward.
void Sequence::Place(float at, std::shared_ptr<Tween> tween) {
    tween->TakeIntoSequence(weak_from_this());
    const float end = at + tween->SpanInSequence();
    SetDurationInside(std::max(Duration(), end));
    _items.push_back({at, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (!Accepts(tween)) return *this;
    _lastStart = _end;
    _end += tween->SpanInSequence();
    Place(_lastStart, std::move(tween));
    return *this;
}

// Append 1 s, Append 2 s, then Join 3 s: the last starts at 1 beside the second, and _end moves
// from 3 to 4.
Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (!Accepts(tween)) return *this;
    _end = std::max(_end, _lastStart + tween->SpanInSequence());
    Place(_lastStart, std::move(tween));
    return *this;
}

// Leaves _end and _lastStart alone, so a later Append or Join lands as if nothing had been
// inserted; the duration may still grow.
Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    if (!Accepts(tween)) return *this;
    Place(std::max(at, 0.0f), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) _end += seconds;
    SetDurationInside(std::max(Duration(), _end));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback call) { return InsertCallback(_end, std::move(call)); }

Sequence& Sequence::InsertCallback(float at, Callback call) {
    _items.push_back({std::max(at, 0.0f), nullptr, std::move(call)});
    return *this;
}

void Sequence::Apply(const Pose& pose) {
    const uint64_t mark = Changes();
    const double time = static_cast<double>(pose.eased) * Duration();
    // A new pass of restarting loops: back to the start first, as if played there backwards.
    if (_pass >= 0 && pose.loop != _pass && GetLoopType() != LoopType::Yoyo && time < _time) {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
            // A child that has not captured has no start value to go back to, and seeking it here
            // would capture one too early.
            if (item->tween && item->tween->_captured) item->tween->SeekInSequence(0.0);
            item->called = false;
        }
        _time = 0.0;
    }
    // _pass and _time are stored before the visits, so a call that moves this sequence again
    // starts from the new place.
    _pass = pose.loop;
    const double low = std::min(time, _time);
    const double high = std::max(time, _time);
    const bool backwards = time < _time;
    _time = time;
    // Only the items whose span meets the stretch passed move, in timeline order going forward and in
    // reverse going back, so that of two tweens of one value the nearer one wins.
    auto visit = [&](Item& item) {
        if (item.tween) {
            const double start = item.at;
            const double end = start + item.tween->SpanInSequence();
            if (end >= low && start <= high) item.tween->SeekInSequence(time - start);
        } else if (backwards) {
            // Going back before a call's time re-arms it: a call at 2 runs on the way from 1.5 to
            // 2.1, and again after a return to 1.9.
            if (item.at > time) item.called = false;
        } else if (!item.called && item.at <= time) {
            item.called = true;
            if (item.call) item.call();
        }
        // A report that controlled or killed this sequence has made the rest of this visit stale,
        // so it stops here.
        return Changes() == mark && IsActive();
    };
    if (backwards) {
        for (size_t i = _items.size(); i-- > 0;) {
            if (!visit(_items[i])) return;
        }
    } else {
        for (size_t i = 0; i < _items.size(); ++i) {
            if (!visit(_items[i])) return;
        }
    }
}

void Sequence::KilledInside() {
    for (Item& item : _items) {
        if (item.tween) item.tween->Kill();
    }
}

}  // namespace engine
