/*
 * Plays haptic feedback through a game controller on desktop, or records the calls in a list.
 * Haptics::Current gives the implementation held by the current world and creates a DesktopHaptics
 * if none was set. The desktop version logs its requests and reduces impacts, patterns and
 * continuous effects to one Rumble call with two motor strengths and a length. RecordingHaptics
 * touches no device and stores the arguments as given, without checking them.
 */
#include "engine/device/haptics.h"

#include <SDL.h>
#include <fmt/ranges.h>

#include "engine/log/log.h"
#include "engine/object/world_base.h"

namespace engine {

namespace {

struct HapticsStatics {
    std::unique_ptr<Haptics> current;
};

// Indexed by the numeric value of HapticKind, so the order here must follow the enum.
constexpr std::string_view kKindNames[] = {"Selection", "Success", "Warning", "Failure", "Light",
                                           "Medium",    "Heavy",   "Rigid",   "Soft",    "None"};

}  // namespace

std::string_view HapticKindName(HapticKind kind) { return kKindNames[static_cast<int>(kind)]; }

Haptics& Haptics::Current() {
    auto& statics = WorldBase::Current().Statics<HapticsStatics>();
    // Made on first use, so the controller search in its constructor waits until then. After
    // SetCurrent with null, the next call makes a new one.
    if (!statics.current) statics.current = std::make_unique<DesktopHaptics>();
    return *statics.current;
}

void Haptics::SetCurrent(std::unique_ptr<Haptics> haptics) {
    // Replacing the implementation destroys the old one, so references from an earlier Current
    // must not be kept across this call.
    WorldBase::Current().Statics<HapticsStatics>().current = std::move(haptics);
}

std::string Haptics::PatternProblem(std::span<const int64_t> timings, std::span<const int> amplitudes,
                                    int repeat) {
    if (timings.empty()) return "the pattern has no timings";
    // Amplitudes may be left out entirely; if given, there must be one for each timing.
    if (!amplitudes.empty() && amplitudes.size() != timings.size()) {
        return fmt::format("the pattern has {} timings but {} amplitudes", timings.size(), amplitudes.size());
    }
    for (int64_t t : timings) {
        if (t < 0) return fmt::format("the pattern has a negative time, {} ms", t);
    }
    for (int a : amplitudes) {
        if (a < 0 || a > 255) return fmt::format("the pattern has an amplitude {} outside 0..255", a);
    }
    // With 3 timings, 0 to 2 are valid start positions for the repeat, and -1 is accepted as well.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
        return fmt::format("the pattern repeats from {}, outside its {} timings", repeat, timings.size());
    }
    return {};
}

DesktopHaptics::DesktopHaptics() {
    // SDL's joystick system must be running before this object is made, as the search is not
    // repeated later.
    if (!(SDL_WasInit(SDL_INIT_JOYSTICK) & SDL_INIT_JOYSTICK)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick && SDL_JoystickHasRumble(joystick)) {
            // The first controller that can rumble stays open until the destructor closes it;
            // those without rumble are closed during the search.
            _joystick = joystick;
            return;
        }
        if (joystick) SDL_JoystickClose(joystick);
    }
}

DesktopHaptics::~DesktopHaptics() {
    if (_joystick) SDL_JoystickClose(static_cast<SDL_Joystick*>(_joystick));
}

void DesktopHaptics::Rumble(float low, float high, uint32_t milliseconds) {
    if (!_joystick) return;
    // SDL takes motor strengths from 0 to 65535. Clamping first keeps the cast in range: 0.5
    // becomes 32767, and 1.5 becomes 65535.
    auto level = [](float x) { return static_cast<Uint16>(std::clamp(x, 0.0f, 1.0f) * 65535.0f); };
    SDL_JoystickRumble(static_cast<SDL_Joystick*>(_joystick), level(low), level(high), milliseconds);
}

void DesktopHaptics::Impact(HapticKind kind) {
    if (kind == HapticKind::None) return;
    Log::Info(fmt::format("haptics: impact {}", HapticKindName(kind)));
    const bool strong = kind == HapticKind::Heavy || kind == HapticKind::Failure || kind == HapticKind::Rigid;
    // Strong kinds lean on the low-frequency motor for 60 ms; the others are shorter and lean on
    // the high-frequency one.
    Rumble(strong ? 1.0f : 0.4f, strong ? 0.6f : 0.8f, strong ? 60 : 30);
}

void DesktopHaptics::Pattern(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat,
                             HapticKind fallback) {
    // Pattern data comes from the caller, so a bad pattern is logged and replaced by the fallback
    // impact.
    if (std::string problem = PatternProblem(timings, amplitudes, repeat); !problem.empty()) {
        Log::Error(fmt::format("haptics: {}; playing {} instead", problem, HapticKindName(fallback)));
        Impact(fallback);
        return;
    }
    Log::Info(fmt::format("haptics: pattern [{}] amplitudes [{}] repeat {} fallback {}",
                          fmt::join(timings, ", "), fmt::join(amplitudes, ", "), repeat,
                          HapticKindName(fallback)));
    // A controller cannot follow the timings; it buzzes for the pattern's first pass.
    int64_t total = 0;
    for (int64_t t : timings) total += t;
    // Times of 0, 200, 100 and 300 give one 600 ms buzz. The cap of 10000 ms limits a long pattern
    // and keeps the total within 32 bits.
    Rumble(0.6f, 0.6f, static_cast<uint32_t>(std::min<int64_t>(total, 10000)));
}

void DesktopHaptics::Continuous(float intensity, float sharpness, float seconds, HapticKind fallback) {
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    sharpness = std::clamp(sharpness, 0.0f, 1.0f);
    Log::Info(fmt::format("haptics: continuous intensity {} sharpness {} for {} s fallback {}", intensity,
                          sharpness, seconds, HapticKindName(fallback)));
    // Sharpness shares the intensity between the motors: 0.8 at sharpness 0.25 gives 0.6 low and
    // 0.2 high. The length is limited to 10 seconds, though the log shows the value as asked.
    Rumble(intensity * (1.0f - sharpness), intensity * sharpness,
           static_cast<uint32_t>(std::clamp(seconds, 0.0f, 10.0f) * 1000.0f));
}

void DesktopHaptics::Stop() {
    Log::Info("haptics: stop");
    // A new SDL rumble replaces the running one, so zero strength ends it at once.
    Rumble(0.0f, 0.0f, 0);
}

void RecordingHaptics::Impact(HapticKind kind) { _calls.push_back({.what = "impact", .kind = kind}); }

void RecordingHaptics::Pattern(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat,
                               HapticKind fallback) {
    // The timings and amplitudes are copied because a span does not own its data, which may be
    // gone when the record is read. The fallback is stored as the kind.
    _calls.push_back({.what = "pattern",
                      .kind = fallback,
                      .timings = {timings.begin(), timings.end()},
                      .amplitudes = {amplitudes.begin(), amplitudes.end()},
                      .repeat = repeat});
}

void RecordingHaptics::Continuous(float intensity, float sharpness, float seconds, HapticKind fallback) {
    _calls.push_back({.what = "continuous",
                      .kind = fallback,
                      .intensity = intensity,
                      .sharpness = sharpness,
                      .seconds = seconds});
}

void RecordingHaptics::Stop() { _calls.push_back({.what = "stop"}); }

}  // namespace engine
