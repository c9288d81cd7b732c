/*
 * Forwards a scene operation without parameters to a static grass-patch call, so it holds no
 * reference to particular patches.
 */
#include "minigames/oskary/oskary_player_grass_controller.h"

#include "minigames/oskary/oskary_grass_patch_controller.h"

DESCRIBE(OskaryPlayerGrassController, engine::Component) { OPERATIONS(Execute); }

void OskaryPlayerGrassController::Execute() { OskaryGrassPatchController::ApplyPlayerCutToAll(); }
