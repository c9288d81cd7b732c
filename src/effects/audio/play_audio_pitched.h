// Pitch bridges played by ID from scene events: every N calls or by chance, from a list, or on a timer.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class PlayAudioPitched : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioPitched>& type);

    void Play() { Play(PitchBridgeID); }
    // With UsePlayCount, only every EachPlayCount-th call plays (every call for a count of 0 or less);
    // otherwise, with UsePlayPercentage, a call plays with that chance.
    void Play(const std::string& id);

    bool PlayOnEnable = false;
    std::string PitchBridgeID = "PitchID";
    bool UsePlayCount = false;
    int EachPlayCount = 1;
    bool UsePlayPercentage = false;
    float PlayPercentage = 0.5f;  // 0..1

private:
    void Enabled() override;

    int _currentPlayCount = 0;
};

class PlayAudioPitchedIndexed : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioPitchedIndexed>& type);

    // An index outside the list is an error and plays nothing.
    void Play(int index);
    void PlayAll();
    void PlayRandom();
    // Steps on before playing: the first call plays index 1.
    void PlayOrdered();

    std::vector<std::string> PitchBridgeIDList;

private:
    int _currentIndex = 0;
};

// While enabled, plays a pitch bridge after each random wait (scaled seconds); the first after one wait.
class PlayAudioPitchedLoopInvoker : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioPitchedLoopInvoker>& type);

    bool StartOnEnable = true;
    std::string PitchBridgeID;
    engine::Vector2 TimeDelayRange{0.1f, 0.2f};

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();
};
