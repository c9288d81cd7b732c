// Bridges to publishers' event and attribution services that are not part of the game: their settings, and
// listeners that are told of each game moment and do nothing with it.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "publisher/video_intent_type.h"

class ClavetToBrevickEventTrackingBridge : public engine::Component {
public:
    static void Describe(engine::Type<ClavetToBrevickEventTrackingBridge>& type);

    void OnSessionStart() {}
    void OnGameOverListener(int /*levelIndex*/) {}
    void OnGameStartListener(int /*levelIndex*/) {}
    void OnGameWonListener(int /*levelIndex*/) {}
    void OnShowingRewardVideo(VideoIntentType /*intent*/) {}
    void OnRewardVideoCompletedEvent(bool /*isWatchedUntilEnd*/, VideoIntentType /*intent*/) {}

private:
    void Started() override;
};

class QuorvaneSirrelGameEventController : public engine::Component {
public:
    static void Describe(engine::Type<QuorvaneSirrelGameEventController>& type);
    bool LogProgress = true;
};

class QuorvaneFlurryBridge : public engine::Component {
public:
    static void Describe(engine::Type<QuorvaneFlurryBridge>& type);
    std::string FLURRY_API_KEY;

private:
    void Started() override {}
};

class TenjinBridge : public engine::Component {
public:
    static void Describe(engine::Type<TenjinBridge>& type);
    std::string API_KEY;
};

class GrelphBridge : public engine::Component {
public:
    static void Describe(engine::Type<GrelphBridge>& type);
};
