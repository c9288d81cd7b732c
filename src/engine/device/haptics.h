// Vibration the game asks for: single impacts, timed patterns, continuous buzzes, and stopping them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// None plays nothing, also as a fallback.
enum class HapticKind { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft, None };

class Haptics {
public:
    virtual ~Haptics() = default;

    // The current world's; a desktop one until a test or platform sets another.
    static Haptics& Current();
    static void SetCurrent(std::unique_ptr<Haptics> haptics);

    virtual void Impact(HapticKind kind) = 0;
    // Alternating off and on durations in milliseconds, each with an amplitude 0..255 (empty: full
    // strength). `repeat` is the index to loop back to, or -1 to play once. Devices that cannot play
    // patterns play `fallback`. A pattern with mismatched lengths, a negative time, an amplitude outside
    // 0..255 or a repeat index outside it is refused with an error and plays `fallback` instead.
    virtual void Pattern(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat,
                         HapticKind fallback) = 0;
    // Intensity and sharpness 0..1 (clamped), for `seconds`; `fallback` where unsupported.
    virtual void Continuous(float intensity, float sharpness, float seconds, HapticKind fallback) = 0;
    virtual void Stop() = 0;

    // Checks a pattern as Pattern describes; empty when it is playable.
    static std::string PatternProblem(std::span<const int64_t> timings, std::span<const int> amplitudes,
                                      int repeat);
};

std::string_view HapticKindName(HapticKind kind);

// Logs each call, and rumbles the first game controller that can.
class DesktopHaptics : public Haptics {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;
    void Impact(HapticKind kind) override;
    void Pattern(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat,
                 HapticKind fallback) override;
    void Continuous(float intensity, float sharpness, float seconds, HapticKind fallback) override;
    void Stop() override;

private:
    void Rumble(float low, float high, uint32_t milliseconds);
    void* _joystick = nullptr;
};

// Keeps every call, for tests.
class RecordingHaptics : public Haptics {
public:
    struct Call {
        std::string what;                         // "impact", "pattern", "continuous" or "stop"
        HapticKind kind = HapticKind::Selection;  // the impact's, or the fallback
        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
        int repeat = -1;
        float intensity = 0.0f, sharpness = 0.0f, seconds = 0.0f;
    };
    void Impact(HapticKind kind) override;
    void Pattern(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat,
                 HapticKind fallback) override;
    void Continuous(float intensity, float sharpness, float seconds, HapticKind fallback) override;
    void Stop() override;
    const std::vector<Call>& Calls() const { return _calls; }

private:
    std::vector<Call> _calls;
};

}  // namespace engine
