// Draws a projectile's predicted path with a line and places an arrow at its end, pointing back along it.
#pragma once

#include "engine/render/line_renderer.h"
#include "toolkit/projectiles/projectile.h"

// Refreshes at the end of every frame while AutoUpdateInPlayMode; disabling hides the line and the arrow.
class ProjectileTrajectoryLineRenderer : public engine::Component {
public:
    static void Describe(engine::Type<ProjectileTrajectoryLineRenderer>& type);

    void RefreshPath();

    bool AutoUpdateInPlayMode = true;
    engine::Ref<::Projectile> Projectile;
    engine::Ref<engine::LineRenderer> LineRenderer;
    engine::Ref<engine::Transform> EndArrowTransform;

private:
    void EndOfFrame() override;
    void Disabled() override;
};
