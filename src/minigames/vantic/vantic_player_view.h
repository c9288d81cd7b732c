// The swarm's count label: shows the bee count, pulses on every change and hides when the level ends.
#pragma once

#include "engine/object/component.h"

namespace engine {
class Canvas;
class RichText;
}  // namespace engine
class RestartableScaleTween;
class VanticPlayerMainController;
class VanticPlayerSwarmMainController;

class VanticPlayerView : public engine::Component {
public:
    static void Describe(engine::Type<VanticPlayerView>& type);

private:
    void Started() override;
    void LateTick() override;
    void OnCurrentCountChanged(int oldCount, int newCount);
    void HideCanvas();

    engine::Ref<VanticPlayerMainController> _mainController;
    engine::Ref<VanticPlayerSwarmMainController> _swarmController;
    engine::Ref<engine::RichText> _text;
    engine::Ref<RestartableScaleTween> _scaleTween;
    engine::Ref<engine::Canvas> _canvas;
    bool _didSet = false;
    // The share of the runner's sideways offset that the label leaves out, so that at the edges of the
    // track it stays on a tall screen: 0 keeps it right over the runner.
    float _towardCentre = 0.0f;
    // Metres from the middle of the track at which the label stands beside the swarm over the finale's
    // floor, clear of the multiplier painted on the area the swarm is in; 0 leaves it behind the swarm.
    float _finaleSide = 0.0f;
    float _finaleSideSign = -1.0f;  // the side away from the runner, kept until it crosses the track
};
