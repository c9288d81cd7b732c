/*
 * Has the score bridge add its delayed value on destruction, if a bridge exists.
 */
#include "effects/relays/on_disable_refresh_score.h"

#include "core/progression/score_bridge.h"

DESCRIBE(OnDisableRefreshScore, engine::Component) {}

void OnDisableRefreshScore::Destroyed() {
    if (ScoreBridge* bridge = ScoreBridge::Instance()) bridge->AddDelayedValueToScore();
}
