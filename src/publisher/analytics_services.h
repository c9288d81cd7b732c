// The two analytics services the game reports to: level progression, and app activation with app events.
// The desktop forms log each call; the recording forms keep them for tests. Neither opens a connection.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ProgressionStatus { Start, Complete, Fail };

std::string_view ProgressionStatusName(ProgressionStatus status);

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::vector<std::string> parts;  // one to three, outermost first
    std::optional<int> score;

    friend bool operator==(const ProgressionEvent&, const ProgressionEvent&) = default;
};

// "Start 1.0:game", "Fail Level-0001 (score 3)".
std::string ProgressionEventText(const ProgressionEvent& event);

class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;
    // The current world's; a desktop one until a test or platform sets another.
    static GameAnalyticsService& Current();
    static void SetCurrent(std::unique_ptr<GameAnalyticsService> service);

    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(const ProgressionEvent& event) = 0;
};

class DesktopGameAnalytics : public GameAnalyticsService {
public:
    void Initialize() override;
    void AddProgressionEvent(const ProgressionEvent& event) override;
};

class RecordingGameAnalytics : public GameAnalyticsService {
public:
    void Initialize() override { ++_initializations; }
    void AddProgressionEvent(const ProgressionEvent& event) override { _events.push_back(event); }

    int Initializations() const { return _initializations; }
    const std::vector<ProgressionEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    int _initializations = 0;
    std::vector<ProgressionEvent> _events;
};

struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    std::map<std::string, std::string> parameters;

    friend bool operator==(const AppEvent&, const AppEvent&) = default;
};

class FacebookService {
public:
    using InitCallback = std::function<void()>;
    using HideGameCallback = std::function<void(bool isGameShown)>;

    virtual ~FacebookService() = default;
    // The current world's; a desktop one until a test or platform sets another.
    static FacebookService& Current();
    static void SetCurrent(std::unique_ptr<FacebookService> service);

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // `onInit` is called once the service is ready; `onHideGame` may be empty.
    virtual void Init(InitCallback onInit, HideGameCallback onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const AppEvent& event) = 0;
};

// Ready as soon as it is initialised.
class DesktopFacebook : public FacebookService {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return false; }
    void Init(InitCallback onInit, HideGameCallback onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(const AppEvent& event) override;

private:
    bool _initialized = false;
};

// Initialisation finishes only when the test says so (FinishInit), as a slow service would.
class RecordingFacebook : public FacebookService {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return false; }
    void Init(InitCallback onInit, HideGameCallback onHideGame) override;
    void ActivateApp() override { ++_activations; }
    void LogAppEvent(const AppEvent& event) override { _events.push_back(event); }

    // Marks the service ready and calls the pending init callback, if any. Also how another component's
    // initialisation looks to a bridge that waits.
    void FinishInit();
    int Inits() const { return _inits; }
    int Activations() const { return _activations; }
    const std::vector<AppEvent>& Events() const { return _events; }

private:
    bool _initialized = false;
    int _inits = 0;
    int _activations = 0;
    InitCallback _pendingInit;
    std::vector<AppEvent> _events;
};
