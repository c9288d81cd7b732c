/*
 * Registers the level's colours, materials and accessory IDs as fields; the class is plain data
 * without behaviour.
 */
#include "minigames/plimsy/plimsy_level_data.h"

DESCRIBE(PlimsyLevelData, engine::Component) {
    FIELDS(PlayerTrailColor1, PlayerTrailColor2, PickupVFXColor1, PickupVFXColor2, PlayerMaterial1,
           PlayerMaterial2, ObstacleMaterial1, ObstacleMaterial2, BubbleMaterial1, BubbleMaterial2,
           BubbleMaterial1Pressed, BubbleMaterial2Pressed, ObjectPairIDList);
}
