/*
 * Copies the projectile's sampled path into a line renderer and poses the arrow from its last two
 * points. RefreshPath also shows both again after Disabled has hidden them.
 */
#include "toolkit/projectiles/projectile_trajectory_line_renderer.h"

#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(ProjectileTrajectoryLineRenderer, engine::Component) {
    FIELDS(AutoUpdateInPlayMode, Projectile, LineRenderer, EndArrowTransform);
    OPERATIONS(RefreshPath);
}

void ProjectileTrajectoryLineRenderer::EndOfFrame() {
    if (AutoUpdateInPlayMode) RefreshPath();
}

void ProjectileTrajectoryLineRenderer::Disabled() {
    if (LineRenderer) LineRenderer->SetIsEnabled(false);
    if (EndArrowTransform) EndArrowTransform->GetGameObject().SetActive(false);
}

void ProjectileTrajectoryLineRenderer::RefreshPath() {
    if (!Projectile) return;
    std::vector<engine::Vector3> points = Projectile->GetPath();
    LineRenderer->SetPositions(points);
    // The line's enabled state stands for both: the arrow is shown again just when the line was
    // off, so an arrow hidden on its own stays hidden.
    if (!LineRenderer->IsEnabled()) {
        LineRenderer->SetIsEnabled(true);
        EndArrowTransform->GetGameObject().SetActive(true);
    }
    // An empty path clears the line but leaves the arrow at its last pose.
    if (points.empty()) return;
    EndArrowTransform->SetPosition(points.back());
    // A path shorter than two points leaves the arrow's rotation as it was.
    if (points.size() >= 2)
        EndArrowTransform->SetRotation(engine::LookRotation(points[points.size() - 2] - points.back()));
}
