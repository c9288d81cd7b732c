/*
 * Gets the service initialised and activated along one of three paths chosen at start: it is
 * already up, another component brings it up and a routine polls for that, or this component
 * initialises it with callbacks. The service's own state decides first and IsSelfInitializing
 * second. A return to the foreground makes a similar choice again.
 */
#include "publisher/facebook_bridge.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "publisher/analytics_services.h"

DESCRIBE(FacebookBridge, engine::Component) {
    FIELDS(IsSelfInitializing, AreLogsEnabled);
    OPERATIONS(OnInitComplete, OnHideGame);
}

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void FacebookBridge::Started() {
    FacebookService& service = FacebookService::Current();
    if (service.IsInitialized()) {
        service.ActivateApp();
    } else if (!IsSelfInitializing) {
        StartRoutine("WaitForFBInitializeCRT", WaitForFBInitializeCRT());
    } else {
        Initialize();
    }
}

void FacebookBridge::Initialize() {
    // The service may answer after this component is gone, so the callbacks hold a Ref and test it
    // before calling back.
    engine::Ref<FacebookBridge> self(*this);
    FacebookService::Current().Init(
        [self] {
            if (self) self->OnInitComplete();
        },
        [self](bool shown) {
            if (self) self->OnHideGame(shown);
        });
}

engine::Routine FacebookBridge::WaitForFBInitializeCRT() {
    // Started has just seen the service uninitialised, so one frame passes before the first look.
    do {
        co_await engine::NextFrame();
    } while (!FacebookService::Current().IsInitialized());
    FacebookService::Current().ActivateApp();
}

void FacebookBridge::OnInitComplete() {
    FacebookService& service = FacebookService::Current();
    const std::string text = fmt::format("OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'",
                                         BoolText(service.IsLoggedIn()), BoolText(service.IsInitialized()));
    if (AreLogsEnabled) engine::Log::Info(text, this);
    service.ActivateApp();
}

void FacebookBridge::OnHideGame(bool /*isGameShown*/) {}

void FacebookBridge::ApplicationPaused(bool paused) {
    if (paused) return;
    FacebookService& service = FacebookService::Current();
    // In the waiting mode a return before the service is up does nothing here, because the routine
    // activates the app later.
    if (service.IsInitialized()) {
        service.ActivateApp();
    } else if (IsSelfInitializing) {
        service.Init([] { FacebookService::Current().ActivateApp(); }, nullptr);
    }
}
