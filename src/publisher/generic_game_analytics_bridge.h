// Feeds the game flow's session and level moments to a GameAnalyticsBridge.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "publisher/game_analytics_bridge.h"

class GenericGameAnalyticsBridge : public engine::Component {
public:
    static void Describe(engine::Type<GenericGameAnalyticsBridge>& type);

    engine::Ref<::GameAnalyticsBridge> GameAnalyticsBridge;

private:
    void Started() override;
    void OnSessionStart();
    void OnGameStart(int currentLevelIndex);
    // A level left for the menu is reported neither won nor lost.
    void OnUnsetup(bool isQuittingGameplay);
};
