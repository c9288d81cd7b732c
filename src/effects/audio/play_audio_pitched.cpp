/*
 * Decides when a pitched sound is due and which ID to ask for, then hands over to the static
 * AudioSingleEffectPitchBridge::Play. That bridge can still refuse the sound, through its CanPlay
 * switch or its minimum gap, so a call that passes the tests here is not certain to be heard.
 */
#include "effects/audio/play_audio_pitched.h"

#include <fmt/format.h>

#include "effects/audio/audio_single_effect_pitch_bridge.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/world/world.h"

namespace {

engine::Random& Rng() { return engine::World::Current().GetRandom(); }

}  // namespace

DESCRIBE(PlayAudioPitched, engine::Component) {
    FIELDS(PlayOnEnable, PitchBridgeID, UsePlayCount, EachPlayCount, _currentPlayCount, UsePlayPercentage,
           PlayPercentage);
    OVERLOAD(Play, void());
    OVERLOAD(Play, void(const std::string&));
}

void PlayAudioPitched::Enabled() {
    if (PlayOnEnable) Play(PitchBridgeID);
}

// The count is shared by all IDs passed in, and while counting is on the percentage is not looked
// at.
void PlayAudioPitched::Play(const std::string& id) {
    if (UsePlayCount) {
        ++_currentPlayCount;
        // For a count of 3, calls one and two return here and the third plays and resets the
        // counter. Testing for a positive count first keeps the remainder from dividing by zero.
        if (EachPlayCount > 0 && _currentPlayCount % EachPlayCount != 0) return;
        _currentPlayCount = 0;
    } else if (UsePlayPercentage && Rng().Value() > PlayPercentage) {
        return;
    }
    AudioSingleEffectPitchBridge::Play(id);
}

DESCRIBE(PlayAudioPitchedIndexed, engine::Component) {
    FIELDS(PitchBridgeIDList, _currentIndex);
    OPERATIONS(Play, PlayAll, PlayRandom, PlayOrdered);
}

void PlayAudioPitchedIndexed::Play(int index) {
    const int count = static_cast<int>(PitchBridgeIDList.size());
    if (index < 0 || index >= count) {
        engine::Log::Error(fmt::format("Invalid index {} with list count {}", index, count), this);
        return;
    }
    AudioSingleEffectPitchBridge::Play(PitchBridgeIDList[static_cast<size_t>(index)]);
}

void PlayAudioPitchedIndexed::PlayAll() {
    for (int i = 0; i < static_cast<int>(PitchBridgeIDList.size()); ++i) Play(i);
}

void PlayAudioPitchedIndexed::PlayRandom() {
    if (PitchBridgeIDList.empty()) return;
    Play(Rng().Range(0, static_cast<int>(PitchBridgeIDList.size())));
}

void PlayAudioPitchedIndexed::PlayOrdered() {
    if (PitchBridgeIDList.empty()) return;
    // With three entries the calls play 1, 2, 0, 1. The remainder also brings the index back into
    // range if the list has shrunk.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(PitchBridgeIDList.size());
    Play(_currentIndex);
}

DESCRIBE(PlayAudioPitchedLoopInvoker, engine::Component) {
    FIELDS(StartOnEnable, PitchBridgeID, TimeDelayRange);
}

void PlayAudioPitchedLoopInvoker::Enabled() {
    if (StartOnEnable) StartRoutine("CRT", CRT());
}

// Ends the endless loop in CRT by the name it was started under. Enabling again starts with a
// fresh wait.
void PlayAudioPitchedLoopInvoker::Disabled() { StopRoutine("CRT"); }

engine::Routine PlayAudioPitchedLoopInvoker::CRT() {
    while (true) {
        // Each round draws a new wait.
        co_await engine::Seconds(Rng().Range(TimeDelayRange.x, TimeDelayRange.y));
        AudioSingleEffectPitchBridge::Play(PitchBridgeID);
    }
}
