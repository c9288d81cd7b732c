/*
 * Forwards one target to up to three controllers of a grass patch.
 */
#include "effects/particles/grass_patch_tracking.h"

#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "geometry/painting/world_space_uv_painting_controller.h"

// Any controller may be null and is then skipped. An empty target is still forwarded, which is how
// the rotation controller learns to disable itself.
void PassGrassTarget(ParticleSystemPeriodicProximityKillController* kill,
                     ParticleSystemPeriodicRotationController* rotation,
                     WorldSpaceUVPaintingController* painting, engine::Ref<engine::Transform> target) {
    if (kill) kill->SetTargetTransform(target.Get());
    if (rotation) rotation->SetTargetTransform(target.Get());
    if (painting) painting->SetTargetTransform(target);
}
