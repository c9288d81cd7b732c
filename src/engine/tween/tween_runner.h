// TweenRunner: the world's service that moves every live tween once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/world_service.h"

namespace engine {

class Tween;
class WorldBase;

/// Moves each live tween after the late ticks, by the frame's scaled delta or, for tweens that ignore the
/// time scale, its unscaled one. A tween starts moving in the frame after the one it was made in. Tweens made
/// or killed during the pass (from callbacks) are safe: new ones wait for the next frame, killed ones are
/// dropped after it.
class TweenRunner final : public WorldService {
public:
    explicit TweenRunner(WorldBase& world) : _world(world) {}

    static TweenRunner& Of(WorldBase& world);

    void Add(std::shared_ptr<Tween> tween);
    // Tweens alive and not inside a sequence.
    size_t LiveCount() const;

    void LateFrame() override;

private:
    WorldBase& _world;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace engine
